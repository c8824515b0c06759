// The finish trigger and the obstacles: the tag rules, the outcome that blocks the other, and
// the hit blink's timing.

#include <gmock/gmock.h>

#include "game/play/game_controller.h"
#include "game/play/obstacles.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/physics/teleport.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using game::GameController;

struct ContactTest : ::testing::Test {
  explicit ContactTest(std::string level = LevelScene(1)) : game({{"L1", level}}) {
    game.Start("L1");
    game.Frames(30);  // the car settles on the ground
  }
  GameController& controller() { return game.Get<GameController>("Controller"); }
  std::string Material() { return game.Get<engine::MeshRenderer>("Rock").material()->name(); }
  /// Moves the car so that its nose is at `z`, then runs one physics step's worth of frames.
  void MoveCarTo(float z) {
    engine::Teleport(game.Find("Car"), {0, 0.7f, z});
    game.Frames(3);
  }
  Game game;
};

TEST_F(ContactTest, DrivingIntoTheFinishWins) {
  MoveCarTo(38);
  EXPECT_TRUE(controller().winner);
  EXPECT_FALSE(controller().gameOver);
}

TEST_F(ContactTest, TouchingTheObstacleEndsTheRunAndStartsTheBlink) {
  MoveCarTo(-37.5f);
  EXPECT_TRUE(controller().gameOver);
  EXPECT_EQ(game.prefs().GetInt("ads", 0), 1);
  EXPECT_EQ(Material(), "hit");
}

TEST_F(ContactTest, AfterAGameOverTheFinishIgnoresTheCar) {
  controller().GameOver();
  MoveCarTo(38);
  EXPECT_FALSE(controller().winner);
  EXPECT_FALSE(game.Find("Canvas/Finished").activeSelf());
}

TEST_F(ContactTest, AfterAWinTheObstaclesIgnoreTheCar) {
  controller().Win();
  MoveCarTo(-37.5f);
  EXPECT_FALSE(controller().gameOver);
  EXPECT_EQ(Material(), "rock");
  EXPECT_FALSE(game.prefs().HasKey("ads"));
}

struct TagCase {
  const char* what;
  const char* carTag;     // the car's root object (its rigid body's object)
  const char* bumperTag;  // the car's child collider
  bool finishWins;        // when the child collider enters the finish
  bool obstacleHits;      // when the child collider touches the obstacle
};

class Tags : public ::testing::TestWithParam<TagCase> {};

TEST_P(Tags, TheFinishComparesTheCollidersObjectTheObstacleTheRigidBodysObject) {
  const TagCase& c = GetParam();
  // The car body's own collider is moved out of the way, so only the bumper can touch.
  const std::string level =
      LevelScene(1, {{R"("name": "Car", "tag": "Player")",
                      std::string(R"("name": "Car", "tag": ")") + c.carTag + "\""},
                     {R"("size": [1.8, 0.6, 4], "center": [0, 0.2, 0])",
                      R"("size": [0.2, 0.2, 0.2], "center": [0, 0.2, -3])"},
                     {R"("name": "Bumper", )",
                      std::string(R"("name": "Bumper", "tag": ")") + c.bumperTag + "\", "}});
  for (const float z : {37.0f, -42.5f}) {
    Game game({{"L1", level}});
    game.Start("L1");
    game.Frames(30);
    engine::Teleport(game.Find("Car"), {0, 0.7f, z});
    game.Frames(3);
    auto& controller = game.Get<GameController>("Controller");
    if (z > 0)
      EXPECT_EQ(controller.winner, c.finishWins) << "finish";
    else
      EXPECT_EQ(controller.gameOver, c.obstacleHits) << "obstacle";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Tags,
    ::testing::Values(TagCase{"untagged_child_of_a_tagged_car", "Player", "Untagged", false, true},
                      TagCase{"tagged_child_of_an_untagged_car", "Untagged", "Player", true, false},
                      TagCase{"letter_case", "player", "player", false, false},
                      TagCase{"trailing_blank", "Player ", "Player ", false, false},
                      TagCase{"another_body", "Crate", "Crate", false, false}),
    [](const auto& info) { return std::string(info.param.what); });

/// The blink, frame by frame: material changes a blink interval apart, ending on the own one.
struct BlinkTest : ContactTest {
  /// Seconds since the first contact at which each of the ten changes should show.
  static constexpr float kInterval = 0.3f;
  void Touch() {
    auto& obstacle = game.Find("Rock");
    engine::Collision contact{game.Find("Car").GetComponent<engine::Collider>(),
                              game.Find("Car").GetComponent<engine::RigidBody>(),
                              &game.Find("Car")};
    for (const auto& c : obstacle.components()) game.engine().DispatchCollisionEnter(*c, contact);
  }
  /// Runs frames for `seconds` of game time.
  void Run(float seconds) { game.Frames(static_cast<int>(std::lround(seconds * 60))); }
};

TEST_F(BlinkTest, OneContactShowsTheHitMaterialAtOnceAndTheOwnOneFrom2point7SecondsOn) {
  Touch();
  std::vector<std::string> seen{Material()};
  for (int change = 1; change < 10; ++change) {
    Run(kInterval);
    seen.push_back(Material());
  }
  EXPECT_THAT(seen, ::testing::ElementsAre("hit", "rock", "hit", "rock", "hit", "rock", "hit",
                                           "rock", "hit", "rock"));
  game.Get<engine::MeshRenderer>("Rock").set_material(nullptr);
  Run(kInterval);  // 3.0 s: the routine ends without another change
  EXPECT_TRUE(game.Get<engine::MeshRenderer>("Rock").material().IsEmpty());
}

TEST_F(BlinkTest, OneStepBeforeEachChangeTheMaterialIsStillThePreviousOne) {
  Touch();
  game.Frames(17);
  EXPECT_EQ(Material(), "hit");
  game.Frames(1);
  EXPECT_EQ(Material(), "rock");
}

TEST_F(BlinkTest, OverlappingBlinksInterleaveAndTheLastStartedEndsOnTheOwnMaterial) {
  Touch();
  Run(1.0f);  // the first routine is at its fourth change
  Touch();    // the second starts: hit at once
  EXPECT_EQ(Material(), "hit");
  EXPECT_EQ(game.prefs().GetInt("ads", 0), 2);
  Run(1.7f);  // 2.7 s after the first: its last change, to rock
  Run(0.9f);  // the first has ended; the second made its change of 2.4 s: hit
  EXPECT_EQ(Material(), "hit");
  Run(0.8f);  // 2.7 s after the second: rock for good
  EXPECT_EQ(Material(), "rock");
  Run(1.0f);
  EXPECT_EQ(Material(), "rock");
}

TEST(BlinkWithoutRenderer, TheGameOverHappensAndNothingBlinks) {
  Game game({{"L1", LevelScene(1, {{R"({"type": "MeshRenderer", "materials": ["rock"]},)", ""}})}});
  game.Start("L1");
  game.Frames(30);
  engine::Teleport(game.Find("Car"), {0, 0.7f, -37.5f});
  game.Frames(3);
  EXPECT_TRUE(game.Get<GameController>("Controller").gameOver);
  EXPECT_EQ(game.LogCount("NullReferenceError in Obstacles.HitBlinkRoutine [Rock]"), 1);
}

TEST(HitBlinkRoutine, AnEndedOrOutOfRangeRoutineEndsAndTouchesNothing) {
  for (int state : {-1, 11, 40}) {
    game::Obstacles::HitBlinkRoutine routine(state);
    EXPECT_FALSE(routine.MoveNext());  // the owner is empty: touching it would throw
    EXPECT_EQ(routine.state, state);
  }
  game::Obstacles::HitBlinkRoutine routine(10);
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_EQ(routine.state, -1);
  EXPECT_THROW(routine.Reset(), engine::NotSupportedError);
}

}  // namespace
}  // namespace gametest
