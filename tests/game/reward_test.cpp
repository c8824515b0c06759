// Reward handling: a report from the SDK's thread opens the next level on the main loop, once.

#include <gmock/gmock.h>

#include "game/ads/ads_manager.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

TEST(Reward, AReportFromTheSdkThreadOpensTheNextLevelOnTheMainLoopInTheNextFrame) {
  Game game({{"L1", LevelScene(1)}, {"L2", LevelScene(2)}}, /*minLoadSeconds=*/0.1);
  game.Start("L1");
  game.prefs().SetInt("G1", 1);
  game.sdk().DeliverReward({"anything", 0});  // returns once the handler has run on its thread
  EXPECT_EQ(game.prefs().GetInt("G", 0), 0);  // nothing ran there
  game.Frames(1);
  EXPECT_EQ(game.prefs().GetInt("G", 0), 2);
  EXPECT_EQ(game.prefs().GetInt("G1", 9), 0);
  EXPECT_TRUE(game.Find("Panel").activeSelf());
  game.Frames(6);
  EXPECT_EQ(game.ActiveScene(), "L2");
}

TEST(Reward, AReportWhileAVideoCoversTheScreenTakesEffectAfterTheGameResumes) {
  Game game({{"L1", LevelScene(1)}, {"L2", LevelScene(2)}});
  game.Start("L1");
  game.sdk().Fill(ads::AdKind::kRewardedVideo);
  game.Get<game::AdsManager>("Ads").ShowVideoRewarded();
  ASSERT_TRUE(game.engine().app().paused());
  game.sdk().DeliverReward();
  game.Frames(5);
  EXPECT_FALSE(game.prefs().HasKey("G"));
  game.sdk().CloseFullScreenAd();
  game.Frames(1);
  EXPECT_EQ(game.prefs().GetInt("G", 0), 2);
}

TEST(Reward, OneReportOpensOneLevelHoweverManyManagersHaveStarted) {
  // Three levels in a row, each with its own manager start; the group's levels go 1 -> 2 -> 3.
  Game game({{"L1", LevelScene(1)}, {"L2", LevelScene(2)}, {"L3", LevelScene(3)}},
            /*minLoadSeconds=*/0);
  game.Start("L1");
  game.engine().scenes().Load("L2");
  game.Frames(1);
  ASSERT_EQ(game.ActiveScene(), "L2");
  game.sdk().DeliverReward();
  game.Frames(3);
  EXPECT_EQ(game.ActiveScene(), "L3");
  EXPECT_EQ(game.prefs().GetInt("G", 0), 3);
  EXPECT_FALSE(game.prefs().HasKey("G3"));  // L3 was not skipped in turn
}

TEST(Reward, AReportInASceneWithoutALevelControllerChangesNothing) {
  Game game({{"Menu", PanelScene()}, {"L2", LevelScene(2)}});
  game.Start("Menu");
  game.sdk().DeliverReward();
  game.Frames(3);
  EXPECT_EQ(game.ActiveScene(), "Menu");
  EXPECT_TRUE(game.prefs().All().empty());
  EXPECT_EQ(game.LogCount("NullReferenceError in main-loop task"), 1);
}

}  // namespace
}  // namespace gametest
