// The loading panel: the change of scene, the bar and the percentage, and its failure paths.

#include <gmock/gmock.h>

#include "game/ads/ads_manager.h"
#include "game/progression/loading_bar_script.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using game::LoadingBarScript;

TEST(LoadPercentage, FollowsTheProgressWith0point9AsFull) {
  // The progress is divided by 0.9 and limited to the range 0 to 1. So 0.405 gives 0.45 and 45
  // percent, 0.3 gives a third and 33 percent, 1.0 would give 1.11 and is cut to 1, and -0.1 is
  // raised to 0.
  const std::pair<float, int> cases[] = {{0.0f, 0},   {0.405f, 45}, {0.45f, 50}, {0.9f, 100},
                                         {1.0f, 100}, {-0.1f, 0},   {0.3f, 33}};
  for (auto [progress, percent] : cases) {
    const float p = game::LoadFraction(progress);
    EXPECT_GE(p, 0.0f);
    EXPECT_LE(p, 1.0f);
    EXPECT_EQ(game::RoundHalfToEven(p * 100.0f), percent) << progress;
  }
  EXPECT_EQ(game::LoadFraction(0.9f), 1.0f);
  EXPECT_NEAR(game::LoadFraction(0.405f), 0.45f, 1e-6);
  EXPECT_EQ(game::LoadFraction(0.45f), 0.5f);
}

TEST(LoadPercentage, AnExactHalfGoesToTheEvenNeighbour) {
  // Only exact halves go to the even side: 44.5 falls to 44 while 45.5 rises to 46. Just beside a
  // half, as with 44.49 and 44.51, the nearest number wins.
  const std::pair<float, int> cases[] = {{44.5f, 44},  {45.5f, 46},  {99.5f, 100}, {0.5f, 0},
                                         {44.49f, 44}, {44.51f, 45}, {100.0f, 100}};
  for (auto [x, n] : cases) EXPECT_EQ(game::RoundHalfToEven(x), n) << x;
}

struct LoadingPanel : ::testing::Test {
  // Half a second at 1/60 s per frame makes a load last 30 frames, the number the tests below
  // count with.
  LoadingPanel() : game({{"Here", PanelScene()}, {"Next", PanelScene()}}, /*minLoadSeconds=*/0.5) {
    game.Start("Here");
    // A banner on screen, as the menu leaves one.
    game.Get<game::AdsManager>("Ads").RequestBanner();
    game.sdk().Fill(ads::AdKind::kBanner);
  }
  LoadingBarScript& panel() { return game.Get<LoadingBarScript>("Loading"); }
  std::string text() { return game.Get<engine::Text>("Panel/Text").text; }
  float bar() { return game.Get<engine::Slider>("Panel/Bar").value; }
  Game game;
};

TEST_F(LoadingPanel, StartHidesTheBarOnly) {
  // The panel is already inactive in the scene data, but the bar is not, so the bar was hidden by
  // the script's start. The text still holds its scene value, so the start does not write it.
  EXPECT_FALSE(game.Find("Panel/Bar").activeSelf());
  EXPECT_FALSE(game.Find("Panel").activeSelf());
  EXPECT_EQ(text(), "from the scene");
}

TEST_F(LoadingPanel, TheBarAndPercentageFollowTheLoadFrameByFrameUntilTheSwitch) {
  panel().MudarCena();
  EXPECT_FALSE(game.Ads()["banners"][0]["onScreen"].get<bool>());
  EXPECT_TRUE(game.Find("Panel").activeSelf());
  EXPECT_TRUE(game.Find("Panel/Bar").activeSelf());
  EXPECT_EQ(text(), "0%");  // the first resume runs at once
  // Progress is 0.9 x elapsed / 0.5 s, so the bar shows elapsed / 0.5 s.
  for (int frame = 1; frame < 30; ++frame) {
    game.Frames(1);
    // Stops at once if the scene has changed, because the lookups below would then read the bar
    // and text of the new scene's panel.
    ASSERT_EQ(game.ActiveScene(), "Here") << frame;
    EXPECT_NEAR(bar(), frame / 30.0f, 1e-5) << frame;
    EXPECT_EQ(text(), std::to_string(game::RoundHalfToEven(bar() * 100.0f)) + "%");
  }
  // After frame 29 the bar stands at 29/30, or 96.67 percent, which rounds to 97. The next frame
  // switches the scene, so 100% never appears.
  EXPECT_EQ(text(), "97%");
  game.Frames(1);
  EXPECT_EQ(game.ActiveScene(), "Next");
  EXPECT_FALSE(game.Find("Panel/Bar").activeSelf());  // the new panel starts hidden
  // The banner was destroyed again on every frame of the load: one call in MudarCena, one per
  // resume before the switch.
  EXPECT_EQ(game.Ads()["banners"][0]["destroyCalls"], 31);
  EXPECT_EQ(game.engine().log().Lines().size(), 0u);  // the routine ended with its owner
}

TEST_F(LoadingPanel, ANameWrittenAfterMudarCenaDoesNotChangeTheRunningLoad) {
  panel().LoadingSceneName = "Next";
  panel().MudarCena();
  // The name is read when the load starts. The panel may get a new one afterwards without
  // redirecting the load already running.
  panel().LoadingSceneName = "Here";
  game.Frames(30);
  EXPECT_EQ(game.ActiveScene(), "Next");
}

TEST_F(LoadingPanel, TwoCallsRunTwoLoadsThatBothRemoveTheBannerEveryFrame) {
  panel().MudarCena();
  panel().MudarCena();
  game.Frames(10);
  // Two calls, two first resumes that run at once, and two resumes in each of the 10 frames: 24 in
  // all.
  EXPECT_EQ(game.Ads()["banners"][0]["destroyCalls"], 2 + 2 + 2 * 10);
  game.Frames(20);
  EXPECT_EQ(game.ActiveScene(), "Next");
}

TEST_F(LoadingPanel, ALoadAlreadyDoneEndsTheRoutineWithoutTouchingTheBar) {
  // The test advances this routine by hand. The engine would end a routine together with its
  // owner, so this is the way to resume one after the scene has switched.
  LoadingBarScript::SceneLoadRoutine routine(1);
  routine.owner = &panel();
  routine.loadOperation = engine::Scenes::LoadAsync("Next");
  game.Frames(30);
  ASSERT_TRUE(routine.loadOperation->isDone());
  EXPECT_FALSE(routine.MoveNext());  // the owner is gone: touching it would throw
  EXPECT_EQ(routine.state, -1);
  // A finished routine stays finished: another call returns false again and does nothing.
  EXPECT_FALSE(routine.MoveNext());
}

TEST_F(LoadingPanel, AnUnknownSceneLeavesThePanelShownTheTextEmptyAndTheSceneInPlace) {
  panel().LoadingSceneName = "Nowhere";
  game.engine().Dispatch(panel(), "MudarCena", [&] { panel().MudarCena(); });
  // Longer than the 30 frames a load takes, so a load that had started would have switched the
  // scene by now.
  game.Frames(40);
  EXPECT_EQ(game.ActiveScene(), "Here");
  EXPECT_TRUE(game.Find("Panel").activeSelf());
  EXPECT_TRUE(game.Find("Panel/Bar").activeSelf());
  // The scene gave this text a value, so the empty string shows it was cleared before the routine
  // failed on the missing load.
  EXPECT_EQ(text(), "");
  EXPECT_EQ(game.LogCount("NullReferenceError"), 1);
}

TEST(LoadingPanelWithoutAdsManager, ChangesNothingVisibleAndLoadsNothing) {
  Game game({{"Here", PanelScene(/*withAdsManager=*/false)}, {"Next", PanelScene()}});
  game.Start("Here");
  auto& panel = game.Get<LoadingBarScript>("Loading");
  game.engine().Dispatch(panel, "MudarCena", [&] { panel.MudarCena(); });
  game.Frames(5);
  EXPECT_EQ(game.ActiveScene(), "Here");
  EXPECT_FALSE(game.Find("Panel").activeSelf());
  EXPECT_FALSE(game.Find("Panel/Bar").activeSelf());
  // The error comes from MudarCena itself, not from the load routine: removing the banner is the
  // first thing that needs the ads manager, and it happens before the panel is shown or a load
  // begins.
  EXPECT_EQ(game.LogCount("NullReferenceError in LoadingBarScript.MudarCena [Loading]"), 1);
}

}  // namespace
}  // namespace gametest
