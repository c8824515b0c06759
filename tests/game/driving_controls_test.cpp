// The level controller's driving buttons: the gear pair, the four-wheel-drive toggle, the gas and
// brake feedback, what they do to the car at the next physics step, and where each one stops.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/play/car.h"
#include "game/play/game_controller.h"
#include "platform/engine/core/errors.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/image.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_input.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using game::GameController;
using vehicle::CarController;
using vehicle::Drivetrain;
using Kind = vehicle::DrivingInput::Kind;

// Each test gets its own level whose Finish object keeps its trigger box but loses the Finished
// component, so nothing reacts when the car reaches it. The constructor also lets the car come to
// rest, so the speed and torque checks start from a standstill in drive.
struct DrivingTest : ::testing::Test {
  // Without the finish trigger 40 m ahead: a car at speed would win there and lose its engine.
  DrivingTest() : game({{"L1", LevelScene(1, {{R"(, {"type": "Finished"})", ""}})}}) {
    // DrivingInput is static and outlives a game, so a pedal held by one test would still be held
    // in the next. The reset here covers what an earlier test left, and the one in the destructor
    // covers what this one leaves.
    vehicle::DrivingInput::Reset();
    game.Start("L1");
    Steps(50);  // the car settles on its wheels
  }
  ~DrivingTest() override { vehicle::DrivingInput::Reset(); }

  GameController& controller() { return game.Get<GameController>("Controller"); }
  CarController& car() { return game.Get<CarController>("Car"); }
  bool Shown(const std::string& path) { return game.Find(path).activeSelf(); }
  std::string Sprite(const std::string& path) {
    return game.Get<engine::Image>(path).sprite->name();
  }
  long StepCount() { return game.engine().activeScene()->physics().stepCount(); }
  // Counts physics steps, not frames, because a frame need not run exactly one step. Frames run
  // until the count has grown by at least n, so after Steps(1) the car has used the current input
  // at least once.
  void Steps(int n) {
    const long target = StepCount() + n;
    while (StepCount() < target) game.Frames(1);
  }

  Game game;
};

TEST_F(DrivingTest, EachGearOperationSetsTheDirectionShowsItsButtonAndSwitchesTheReverseLight) {
  struct Case {
    void (GameController::*operation)();
    const char* name;
    int direction;
    bool driveShown, reverseShown, reverseLight;
  };
  // Reverse, the same again, drive, the same again: a repeat runs every step with the same result.
  const Case cases[] = {{&GameController::SetGearR, "SetGearR", -1, false, true, true},
                        {&GameController::SetGearR, "SetGearR", -1, false, true, true},
                        {&GameController::SetGearD, "SetGearD", 1, true, false, false},
                        {&GameController::SetGearD, "SetGearD", 1, true, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    car().manualDirection = false;  // the operation sets it again before it writes the direction
    (controller().*k.operation)();
    EXPECT_TRUE(car().manualDirection);
    EXPECT_EQ(car().direction, k.direction);
    // The scene data starts with GearD shown and GearR hidden, so the first row already needs both
    // buttons to change, and exactly one of the two is shown after each operation.
    EXPECT_EQ(Shown("Canvas/GearD"), k.driveShown);
    EXPECT_EQ(Shown("Canvas/GearR"), k.reverseShown);
    EXPECT_EQ(Shown("Car/ReverseLight"), k.reverseLight);
  }
}

TEST_F(DrivingTest, ReverseAtSpeedPullsBackwardsFromTheNextStepAndKeepsTheGearUntilDrive) {
  // Full gas until a finished shift into second gear or higher. The test needs a gear above first,
  // otherwise there would be nothing to shift down from at the end.
  vehicle::DrivingInput::Set(Kind::Throttle, 1);
  while (car().gear() < 2 || car().shifting()) Steps(1);
  const int gear = car().gear();

  controller().SetGearR();
  EXPECT_EQ(car().direction, -1) << "at once";
  // SetGearR writes the direction field immediately, but the wheel torque is still the value from
  // the last physics step, hence still positive.
  EXPECT_GT(car().wheelTorque(vehicle::kRearLeft), 0) << "no step has run yet";
  Steps(1);
  // One step later the torque has changed sign while the car still rolls forward at more than 5,
  // so reverse does not wait for the car to stop.
  EXPECT_LT(car().wheelTorque(vehicle::kRearLeft), 0);
  EXPECT_GT(car().speed(), 5.0f) << "still rolling forward";
  // In reverse the automatic shifting rests: the gear stays the one held when SetGearR was called,
  // although the speed falls through the range of the lower gears. ASSERT ends the test at the
  // first step that differs instead of reporting up to 150 failures.
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    ASSERT_EQ(car().gear(), gear);
    ASSERT_FALSE(car().shifting());
    ASSERT_EQ(car().direction, -1);
  }

  // Drive while reversing: forward at once, and the automatic shifts resume from the kept gear.
  vehicle::DrivingInput::Set(Kind::Throttle, 0);
  // The gas is released first, so the shift seen after the next step comes from the kept gear
  // being too high for the present speed, not from fresh acceleration.
  controller().SetGearD();
  EXPECT_EQ(car().direction, 1);
  Steps(1);
  EXPECT_TRUE(car().shifting()) << "a down-shift from gear " << gear;
}

TEST_F(DrivingTest, UnderTheGamesManualDirectionGasDrivesAndBrakeBrakesInEitherGear) {
  // The level start set the flag: the brake held at a standstill in drive does not reverse.
  vehicle::DrivingInput::Set(Kind::Brake, 1);
  // A hundred steps give the car time to switch to reverse on its own if the manual flag did not
  // prevent it. The tolerance of 0.05 on the speed allows for small movement on the suspension.
  Steps(100);
  EXPECT_EQ(car().direction, 1);
  EXPECT_NEAR(car().speed(), 0, 0.05f);
  vehicle::DrivingInput::Set(Kind::Brake, 0);

  // In reverse the gas drives backwards and the brake brakes: no swapped roles.
  controller().SetGearR();
  vehicle::DrivingInput::Set(Kind::Throttle, 1);
  Steps(100);
  // Speed is signed along the car's forward axis, so a value below -1 means real travel backwards.
  EXPECT_LT(car().speed(), -1.0f);
  // The throttle the car acts on is the one that was pressed. With swapped roles the gas in
  // reverse would arrive here as brake.
  EXPECT_EQ(car().inputs().throttle, 1);
  // Releasing the gas before braking leaves the brake as the only pedal, so the stop that follows
  // can be credited to it.
  vehicle::DrivingInput::Set(Kind::Throttle, 0);
  vehicle::DrivingInput::Set(Kind::Brake, 1);
  Steps(100);
  EXPECT_NEAR(car().speed(), 0, 0.05f);
  EXPECT_EQ(car().inputs().brake, 1);
  // Coming to rest under the brake does not flip the direction back to drive; only the gear
  // operations change it here.
  EXPECT_EQ(car().direction, -1);
}

TEST_F(DrivingTest, TheFourWheelDriveToggleAlternatesRearAndAllWheelFromAnyStart) {
  struct Case {
    Drivetrain start;
    Drivetrain first, second;
    const char *firstSprite, *secondSprite;
  };
  // The toggle looks only at whether the car is in Rear: Rear becomes AllWheel, and every other
  // choice becomes Rear. A car starting in Front therefore goes to Rear with off4x4, then to
  // AllWheel with on4x4.
  const Case cases[] = {
      {Drivetrain::Front, Drivetrain::Rear, Drivetrain::AllWheel, "off4x4", "on4x4"},
      {Drivetrain::Biased, Drivetrain::Rear, Drivetrain::AllWheel, "off4x4", "on4x4"},
      {Drivetrain::Rear, Drivetrain::AllWheel, Drivetrain::Rear, "on4x4", "off4x4"},
      {Drivetrain::AllWheel, Drivetrain::Rear, Drivetrain::AllWheel, "off4x4", "on4x4"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.start));
    car().drivetrain = k.start;
    controller().Active4x4Car();
    EXPECT_EQ(car().drivetrain, k.first);
    EXPECT_EQ(Sprite("Canvas/X4"), k.firstSprite);
    controller().Active4x4Car();
    EXPECT_EQ(car().drivetrain, k.second);
    EXPECT_EQ(Sprite("Canvas/X4"), k.secondSprite);
  }
  // The wheels use the choice from the next step: all four driven now.
  vehicle::DrivingInput::Set(Kind::Throttle, 1);
  Steps(1);
  // One wheel per axle is enough to show both axles are driven. This relies on the last table row
  // ending in AllWheel, so a new row placed after it must end there too.
  EXPECT_GT(car().wheelTorque(vehicle::kFrontLeft), 0);
  EXPECT_GT(car().wheelTorque(vehicle::kRearLeft), 0);
}

TEST_F(DrivingTest, GasAndBrakeFeedbackShowsThePressAndTheBrakeLightButGivesTheCarNoInput) {
  struct Case {
    void (GameController::*operation)();
    const char* name;
    const char *gasSprite, *brakeSprite;
    bool brakeLight;
  };
  // The rows run on the same game and build on each other. BreakLightDown expects gasPressed
  // because the gas from the row before is still down, and GasUp leaves the brake sprite and the
  // light as they were. Reordering the rows changes the expected values.
  const Case cases[] = {
      {&GameController::GasDown, "GasDown", "gasPressed", "brakeNormal", false},
      {&GameController::BreakLightDown, "BreakLightDown", "gasPressed", "brakePressed", true},
      {&GameController::GasUp, "GasUp", "gasNormal", "brakePressed", true},
      {&GameController::BreakLightUp, "BreakLightUp", "gasNormal", "brakeNormal", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    (controller().*k.operation)();
    // A few steps pass before the inputs are read, so a throttle or brake set by the operation
    // would have reached the car by then.
    Steps(5);
    EXPECT_EQ(Sprite("Canvas/Gas"), k.gasSprite);
    EXPECT_EQ(Sprite("Canvas/Brake"), k.brakeSprite);
    EXPECT_EQ(Shown("Car/BrakeLight"), k.brakeLight);
    EXPECT_EQ(car().inputs().throttle, 0);
    EXPECT_EQ(car().inputs().brake, 0);
    EXPECT_EQ(car().inputs().steer, 0);
  }
  EXPECT_NEAR(car().speed(), 0, 0.05f);
}

TEST(DrivingAfterAnOutcome, AfterAWinOrAGameOverTheOperationsActAsBeforeOnACarWithoutPower) {
  // Each outcome needs a game of its own, because the first one would already have stopped the
  // engine and the second check would prove nothing.
  for (void (GameController::*outcome)() : {&GameController::Win, &GameController::GameOver}) {
    Game g({{"L1", LevelScene(1)}, {"L2", LevelScene(2)}});
    g.Start("L1");
    auto& gc = g.Get<GameController>("Controller");
    (gc.*outcome)();
    gc.SetGearR();
    gc.Active4x4Car();
    gc.BreakLightDown();
    auto& c = g.Get<CarController>("Car");
    EXPECT_EQ(c.direction, -1);
    // A single toggle from the starting Rear gives AllWheel, which shows the outcome did not block
    // the operation.
    EXPECT_EQ(c.drivetrain, Drivetrain::AllWheel);
    EXPECT_TRUE(g.Find("Car/ReverseLight").activeSelf());
    EXPECT_TRUE(g.Find("Car/BrakeLight").activeSelf());
    EXPECT_FALSE(c.engineRunning());
  }
}

// ---- where each operation stops --------------------------------------------------------------

TEST(DrivingFailures, SetGearRWithoutTheDriveButtonHasSetFlagAndDirectionAndDoesNothingAfter) {
  // Only the controller's reference is dropped. The Canvas/GearD object still exists, so the
  // failure comes from the null field and not from a missing button.
  Game g({{"L1", LevelScene(1, {{R"("bntGearD": "Canvas/GearD",)", ""}})}});
  g.Start("L1");
  auto& c = g.Get<CarController>("Car");
  // The level start has already set the flag. Clearing it lets the later check prove that SetGearR
  // wrote it again before it failed.
  c.manualDirection = false;
  EXPECT_THROW(g.Get<GameController>("Controller").SetGearR(), engine::NullReferenceError);
  EXPECT_TRUE(c.manualDirection);
  EXPECT_EQ(c.direction, -1);
  // The reverse button and the reverse light come after the drive button in SetGearR, so both keep
  // the hidden state from the scene data.
  EXPECT_FALSE(g.Find("Canvas/GearR").activeSelf());
  EXPECT_FALSE(g.Find("Car/ReverseLight").activeSelf());
}

TEST(DrivingFailures, EachOperationStopsAtTheStepThatMeetsAMissingReference) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> edits;
    void (GameController::*operation)();
  };
  // The edits must leave valid JSON. In the first row the Car component turns into a Text whose
  // text is "Car", and the two light references give way to a plain enabled key; the CarController
  // on the same object stays. In the last row the Image component remains, but the button no
  // longer points at it.
  const Case cases[] = {
      {"no car",
       {{R"("type": "Car", "carController")", R"("type": "Text", "text")"},
        {R"("brakeLight": "Car/BrakeLight",
       "reverseLight": "Car/ReverseLight")",
         R"("enabled": true)"}},
       &GameController::SetGearD},
      {"a car without a controller",
       {{R"("carController": "Car",)", ""}},
       &GameController::SetGearR},
      {"no toggle button", {{R"("bnt4X4": "Canvas/X4",)", ""}}, &GameController::Active4x4Car},
      {"a gas button without an image",
       {{R"("image": "Canvas/Gas")", R"("interactable": true)"}},
       &GameController::GasDown},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Game g({{"L1", LevelScene(1, k.edits)}});
    g.Start("L1");
    EXPECT_THROW((g.Get<GameController>("Controller").*k.operation)(), engine::NullReferenceError);
  }
}

TEST(DrivingFailures, BrakeFeedbackWithoutABrakeLightLeavesTheSpriteUnchanged) {
  Game g({{"L1", LevelScene(1, {{R"("brakeLight": "Car/BrakeLight",)", ""}})}});
  g.Start("L1");
  // The light is switched before the sprite is swapped, so a missing light stops the operation
  // with the normal sprite still in place.
  EXPECT_THROW(g.Get<GameController>("Controller").BreakLightDown(), engine::NullReferenceError);
  EXPECT_EQ(g.Get<engine::Image>("Canvas/Brake").sprite->name(), "brakeNormal");
}

TEST(DrivingFailures, TheToggleOnADestroyedControllerStopsAtItsFirstReadWithTheSpriteUnchanged) {
  // A handle to a destroyed controller throws at its first use, the read of the choice, so the
  // setter is never reached and the button keeps its sprite.
  Game g({{"L1", LevelScene(1)}});
  g.Start("L1");
  // Holds on to the controller of the first load. Starting L1 again replaces the scene and
  // destroys that controller, while this handle keeps pointing at it.
  engine::Ref<CarController> old = g.Get<game::Car>("Car").carController;
  g.Start("L1");
  ASSERT_TRUE(old.IsDestroyed());
  // Puts the stale handle into the new car. The reference is set but its target is gone, which is
  // a different case from the null reference in the tests above.
  g.Get<game::Car>("Car").carController = old;
  EXPECT_THROW(g.Get<GameController>("Controller").Active4x4Car(), engine::NullReferenceError);
  EXPECT_EQ(g.Get<engine::Image>("Canvas/X4").sprite->name(), "off4x4");
  // The new car's own controller is looked up directly here, and the failed toggle did not reach
  // it.
  EXPECT_EQ(g.Get<CarController>("Car").drivetrain, Drivetrain::Rear);
}

}  // namespace
}  // namespace gametest
