// The level controller: level start, the rewarded-video gate, outcomes and scene changes.

#include "game/play/game_controller.h"

#include <gmock/gmock.h>

#include "game/ads/ads_manager.h"
#include "game/play/car.h"
#include "game/progression/loading_bar_script.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using game::GameController;

// A scene without controller, loading panel or ads manager. It serves only as a destination that
// can be recognised by name.
constexpr const char* kMenu = R"({"objects": [{"name": "MenuTitle"}]})";

// A minimum load time of 0.1 s is 6 frames of 1/60 s, so the tests run 7 frames to be sure a load
// started by a button has switched the scene.
struct LevelTest : ::testing::Test {
  LevelTest()
      : game({{"L1", LevelScene(1)}, {"L2", LevelScene(2)}, {"Menu", kMenu}},
             /*minLoadSeconds=*/0.1) {}
  // The counter has to be stored before the scene starts, because the controller copies it into
  // the debug text once, at level start. Without an argument the key stays absent, which is not
  // the same as storing 0.
  void Start(std::optional<int> storedAds = std::nullopt) {
    if (storedAds) game.prefs().SetInt("ads", *storedAds);
    game.Start("L1");
  }
  GameController& controller() { return game.Get<GameController>("Controller"); }
  vehicle::CarController& car() { return game.Get<vehicle::CarController>("Car"); }
  bool Active(const std::string& path) { return game.Find(path).activeSelf(); }
  Game game;
};

TEST(LevelStart, ShowsFadePutsTheCarForwardUnderManualDirectionAndWritesTheCounter) {
  // A missing key reads as 0, and a stored value is shown unchanged, even a negative one.
  const std::pair<std::optional<int>, const char*> cases[] = {
      {std::nullopt, "ADS 0"}, {5, "ADS 5"}, {3, "ADS 3"}, {-12, "ADS -12"}};
  for (auto [stored, text] : cases) {
    Game g({{"L1", LevelScene(1)}});
    if (stored) g.prefs().SetInt("ads", *stored);
    g.Start("L1");
    EXPECT_EQ(g.Get<engine::Text>("Canvas/Debug").text, text);
    EXPECT_TRUE(g.Find("Canvas/Fade").activeSelf());
    EXPECT_TRUE(g.Get<vehicle::CarController>("Car").manualDirection);
    EXPECT_EQ(g.Get<vehicle::CarController>("Car").direction, 1);
  }
}

TEST_F(LevelTest, TheDebugTextDoesNotFollowTheCounterDuringTheLevel) {
  Start(2);
  controller().GameOver();
  // The game over raises the stored counter from 2 to 3, while the text keeps the 2 it was given
  // at the start.
  EXPECT_EQ(game.prefs().GetInt("ads", 0), 3);
  EXPECT_EQ(game.Get<engine::Text>("Canvas/Debug").text, "ADS 2");
}

TEST_F(LevelTest, WinShowsThePanelKillsTheEngineReleasesAndPointsThePanelAtTheNextLevel) {
  Start();
  controller().Win();
  EXPECT_TRUE(Active("Canvas/Finished"));
  EXPECT_TRUE(controller().winner);
  EXPECT_FALSE(car().engineRunning());
  // The level record uses group "G": the plain key holds the highest unlocked level, here 1 + 1 =
  // 2, and "G1" holds the completed flag of level 1.
  EXPECT_EQ(game.prefs().GetInt("G", 0), 2);
  EXPECT_EQ(game.prefs().GetInt("G1", 0), 1);
  EXPECT_EQ(game.Get<game::LoadingBarScript>("Loading").LoadingSceneName, "L2");
  EXPECT_EQ(game.ActiveScene(), "L1");  // Win loads nothing

  // A second win repeats every step: same unlock level, flag written 1 again.
  game.prefs().SetInt("G1", 0);
  // The flag was cleared just before, so reading 1 afterwards proves the second win wrote it again
  // and did not skip a level already won.
  controller().Win();
  EXPECT_EQ(game.prefs().GetInt("G", 0), 2);
  EXPECT_EQ(game.prefs().GetInt("G1", 0), 1);
}

TEST_F(LevelTest, EachGameOverRunsAllItsStepsAgain) {
  Start();
  // There is no guard against a repeated game over: three calls count three ad requests, from 0 to
  // 3.
  for (int i = 0; i < 3; ++i) controller().GameOver();
  EXPECT_TRUE(Active("Canvas/GameOver"));
  EXPECT_TRUE(controller().gameOver);
  EXPECT_FALSE(controller().winner);
  EXPECT_FALSE(car().engineRunning());
  EXPECT_EQ(game.prefs().GetInt("ads", 0), 3);
}

TEST_F(LevelTest, GoNextLevelBeforeAWinLoadsTheSceneThePanelHeldFromTheSceneData) {
  Start();
  // The loading panel's data names Menu as its scene, and only a win or GoNextLevelADS replaces
  // that name, so without either the button leads to the menu.
  controller().GoNextLevel();
  game.Frames(7);
  EXPECT_EQ(game.ActiveScene(), "Menu");
  EXPECT_EQ(game.prefs().GetInt("ads", 0), 0);  // no interstitial policy
}

TEST_F(LevelTest, GoNextLevelAfterAWinLoadsTheNextLevel) {
  Start();
  controller().Win();
  controller().GoNextLevel();
  game.Frames(7);
  EXPECT_EQ(game.ActiveScene(), "L2");
}

TEST_F(LevelTest, GoMenuCountsARequestThenLoadsTheMenu) {
  Start();
  controller().GoMenu();
  EXPECT_EQ(game.prefs().GetInt("ads", 0), 1);
  game.Frames(7);
  EXPECT_EQ(game.ActiveScene(), "Menu");
}

TEST_F(LevelTest, GoNextLevelAdsReleasesWithoutCompletingAndLoadsDuringPlayOrAfterAWin) {
  Start();
  game.prefs().SetInt("G1", 1);  // completed by an earlier win
  controller().GoNextLevelADS();
  // The engine still runs and the finish panel stays hidden, so this path unlocks the next level
  // without the visible steps of a win.
  EXPECT_TRUE(car().engineRunning());
  EXPECT_FALSE(Active("Canvas/Finished"));
  EXPECT_EQ(game.prefs().GetInt("G", 0), 2);
  // The default of 9 tells a stored 0 from a missing key: reading 0 means the completed flag
  // really was written back from 1.
  EXPECT_EQ(game.prefs().GetInt("G1", 9), 0);
  game.Frames(7);
  EXPECT_EQ(game.ActiveScene(), "L2");
}

TEST_F(LevelTest, ReloadSceneRemovesTheBannerCountsARequestAndRestartsTheLevelAtOnce) {
  Start();
  // A request and a fill put a banner in the SDK's state, so that the destroy call made by the
  // reload can be counted.
  game.Get<game::AdsManager>("Ads").RequestBanner();
  game.sdk().Fill(ads::AdKind::kBanner);
  controller().GameOver();
  // The reloaded scene has the same name, so the name cannot show that a reload took place. This
  // handle turns false once the old controller is destroyed.
  engine::Ref<GameController> before = &controller();
  controller().ReloadScene();
  EXPECT_EQ(game.Ads()["banners"][0]["destroyCalls"], 1);
  // One request is counted by the game over and one by the reload.
  EXPECT_EQ(game.prefs().GetInt("ads", 0), 2);
  game.Frames(1);  // at once: the next frame boundary, no loading panel
  EXPECT_FALSE(before);
  EXPECT_EQ(game.ActiveScene(), "L1");
  EXPECT_FALSE(controller().gameOver);
  EXPECT_FALSE(controller().winner);
  EXPECT_TRUE(car().engineRunning());
  EXPECT_EQ(car().direction, 1);
  EXPECT_FALSE(Active("Panel"));
}

TEST_F(LevelTest, TheNextLevelAfterAVideoButtonAcceptsPressesExactlyWhileAVideoIsLoaded) {
  Start();
  auto& button = game.Get<engine::Button>("Canvas/GameOver/NextAds");
  // The button sits under the hidden game-over panel. Setting it to true by hand shows that the
  // controller's update leaves it alone until the panel is shown.
  button.interactable = true;
  game.Frames(2);
  EXPECT_TRUE(button.interactable);  // inactive: left alone
  controller().GameOver();
  game.Frames(1);
  EXPECT_FALSE(button.interactable);  // active, no video loaded
  game.sdk().Fill(ads::AdKind::kRewardedVideo);
  // Filling the video does not touch the button. The controller polls the ad state once per frame,
  // so the change appears only after the next frame.
  EXPECT_FALSE(button.interactable);
  game.Frames(1);
  EXPECT_TRUE(button.interactable);  // from the next frame on
}

TEST(LevelStart, WithoutTheCarShowsFadeAndStops) {
  Game g({{"L1", LevelScene(1, {{R"("type": "Car", "carController")", R"("type": "Text", "text")"},
                                {R"("brakeLight": "Car/BrakeLight",
       "reverseLight": "Car/ReverseLight")",
                                 R"("enabled": true)"}})}});
  g.Start("L1");
  EXPECT_TRUE(g.Find("Canvas/Fade").activeSelf());
  // The start shows the fade first, then needs the car, and writes the debug text last. Without
  // the car the direction flag and the text are never written, and the error is logged once.
  EXPECT_FALSE(g.Get<vehicle::CarController>("Car").manualDirection);
  EXPECT_EQ(g.Get<engine::Text>("Canvas/Debug").text, "");
  EXPECT_EQ(g.LogCount("NullReferenceError in GameController.Start"), 1);
}

TEST(GameOver, WithoutAnAdsManagerStopsAfterTheEngineKill) {
  // The game-over button's click entry targets the ads manager, so it is removed together with the
  // object. Otherwise the scene data would refer to something that is not there.
  Game g(
      {{"L1",
        LevelScene(1, {{R"({"name": "Ads", "components": [{"type": "AdsManager"}]},)", ""},
                       {R"({"target": "Ads", "type": "AdsManager", "method": "ShowVideoRewarded"})",
                        ""}})}});
  g.Start("L1");
  auto& c = g.Get<GameController>("Controller");
  // Dispatch runs the call as the engine runs a component's method: an exception ends that call
  // and goes to the log instead of reaching the test.
  g.engine().Dispatch(c, "GameOver", [&] { c.GameOver(); });
  EXPECT_TRUE(g.Find("Canvas/GameOver").activeSelf());
  EXPECT_TRUE(c.gameOver);
  EXPECT_FALSE(g.Get<vehicle::CarController>("Car").engineRunning());
  // Checks for the key itself rather than for 0, because reading an absent counter would also give
  // 0.
  EXPECT_FALSE(g.prefs().HasKey("ads"));
  g.engine().Dispatch(c, "ReloadScene", [&] { c.ReloadScene(); });
  g.Frames(2);  // and the per-frame step fails each frame while the button shows
  EXPECT_EQ(g.ActiveScene(), "L1");
  EXPECT_GE(g.LogCount("NullReferenceError in GameController.Update"), 2);
}

}  // namespace
}  // namespace gametest
