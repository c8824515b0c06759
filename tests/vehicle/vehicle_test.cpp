// The vehicle package: the car controller's direction, gearbox, drivetrain, engine kill and the
// rolling resistance and drag that slow it without throttle, the drivetrain setter, the on-screen
// controls with the held input, the behaviour presets, the boolean preferences, and the same run
// giving the same dump.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/internal/dump.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/internal/ui_components.h"
#include "platform/vehicle/bool_prefs.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/global_settings.h"
#include "platform/vehicle/mobile_controls.h"
#include "platform/vehicle/vehicle_components.h"

namespace vehicle {
namespace {

using engine::Json;
using Kind = DrivingInput::Kind;

/// Lines of the contacts its object hears of, for the whole test.
class ContactLog : public engine::Component {
 public:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override {
    Lines().push_back(object().Path() + " trigger " + other.object().Path());
  }
  void OnCollisionEnter(const engine::Collision& c) override {
    Lines().push_back(object().Path() + " collision " + c.object->Path());
  }
};

// Ground, a car on it, and on the car's way a flat trigger pad under its wheels, a finish
// trigger and then a wall.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [200, 1, 400]}]},
  {"name": "Car", "tag": "Player", "position": [0, 0.7, 0], "components": [
    {"type": "RigidBody", "mass": 1200, "interpolation": "interpolate"},
    {"type": "BoxCollider", "size": [1.8, 0.6, 4], "center": [0, 0.2, 0]},
    {"type": "CarController", "controls": "Controls"}]},
  {"name": "Pad", "position": [0, 0.1, 10], "components": [
    {"type": "BoxCollider", "size": [10, 0.2, 3], "isTrigger": true}]},
  {"name": "Finish", "position": [0, 1, 20], "components": [
    {"type": "BoxCollider", "size": [10, 2, 2], "isTrigger": true}, {"type": "ContactLog"}]},
  {"name": "Wall", "position": [0, 1, 30], "components": [
    {"type": "BoxCollider", "size": [10, 2, 1]}, {"type": "ContactLog"}]},
  {"name": "Controls", "components": [
    {"type": "MobileControls", "modeObjects": ["Controls/Buttons", "Controls/Tilt", null,
                                               "Controls/Stick"]}],
   "children": [
    {"name": "Buttons", "children": [
      {"name": "Gas", "components": [{"type": "Button",
        "onPress": [{"target": "Controls", "type": "MobileControls", "method": "GasDown"}],
        "onRelease": [{"target": "Controls", "type": "MobileControls", "method": "GasUp"}]}]},
      {"name": "Left", "components": [{"type": "Button",
        "onPress": [{"target": "Controls", "type": "MobileControls", "method": "LeftDown"}],
        "onRelease": [{"target": "Controls", "type": "MobileControls", "method": "LeftUp"}]}]}]},
    {"name": "Tilt"},
    {"name": "Stick"}]}
]})";

// A straight road 2 km long and a car alone at its start, for coasting from motorway speed to a
// stop. The road is laid in 100 m tiles (the wheels' rays are exact on one long box too).
Json Track() {
  Json track = Json::parse(R"({"objects": [
    {"name": "Car", "position": [0, 0.7, -990], "components": [
      {"type": "RigidBody", "mass": 1200},
      {"type": "BoxCollider", "size": [1.8, 0.6, 4], "center": [0, 0.2, 0]},
      {"type": "CarController"}]}]})");
  for (int i = 0; i < 20; ++i)
    track["objects"].push_back(
        {{"name", "Road" + std::to_string(i)},
         {"position", {0, -0.5, -950 + 100 * i}},
         {"components", Json::array({{{"type", "BoxCollider"}, {"size", {40, 1, 100}}}})}});
  return track;
}

class VehicleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterVehicleComponents(engine::ComponentRegistry::Global());
    engine::RegisterUiComponents(engine::ComponentRegistry::Global());
    engine::ComponentRegistry::Global().Register<ContactLog>("ContactLog");
    GlobalSettings::Get().Reset();
    DrivingInput::Reset();
    ContactLog::Lines().clear();
  }
  void TearDown() override {
    engine_.reset();
    GlobalSettings::Get().Reset();
    DrivingInput::Reset();
  }

  /// Starts the level and lets the car settle on its wheels.
  CarController& Start(const char* scene = "Level") {
    engine_.reset();  // one engine at a time
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineSettings{},
        engine::BuildList::FromData({{"Level", Json::parse(kLevel)},
                                     {"Track", Track()},
                                     {"Other", Json::parse(R"({"objects": []})")}}),
        std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    engine_->Start(scene);
    Steps(50);
    return car();
  }
  CarController& car() {
    return *engine_->activeScene()->Find("Car")->GetComponent<CarController>();
  }
  engine::SceneObject& Find(const char* path) { return *engine_->activeScene()->Find(path); }
  long StepCount() { return engine_->activeScene()->physics().stepCount(); }
  void Steps(int n) {
    const long target = StepCount() + n;
    while (StepCount() < target) engine_->Frame();
  }
  /// Drives with full throttle until the car is in `gear`, or fails after a minute.
  void DriveToGear(int gear) {
    DrivingInput::Set(Kind::Throttle, 1);
    for (int i = 0; i < 3000 && (car().gear() < gear || car().shifting()); ++i) Steps(1);
    ASSERT_GE(car().gear(), gear);
  }

  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(VehicleTest, DirectionWrittenBetweenStepsActsFromTheNextStep) {
  CarController& c = Start();
  c.manualDirection = true;
  DriveToGear(2);
  ASSERT_GT(c.wheelTorque(kRearLeft), 0);
  const int gear = c.gear();

  // Reverse at speed: from the next step the torque acts backwards while the car still rolls
  // forward, and no gear changes until drive comes back.
  c.direction = -1;
  EXPECT_GT(c.wheelTorque(kRearLeft), 0) << "nothing changes before the next step";
  Steps(1);
  EXPECT_LT(c.wheelTorque(kRearLeft), 0);
  EXPECT_LT(c.wheelTorque(kRearRight), 0);
  EXPECT_GT(c.speed(), 5.0f);
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    ASSERT_EQ(c.gear(), gear);
    ASSERT_FALSE(c.shifting());
    ASSERT_EQ(c.direction, -1);
  }
  EXPECT_LT(c.speed(), 0) << "the reverse torque has turned the car round";

  // Drive again: the automatic forward shifts resume from the kept gear.
  c.direction = 1;
  DrivingInput::Set(Kind::Throttle, 0);
  Steps(1);
  EXPECT_GT(c.wheelTorque(kRearLeft), -1e-3f);
  EXPECT_TRUE(c.shifting()) << "down-shift from gear " << gear;
}

TEST_F(VehicleTest, ShiftUnderWayEndsWithItsTargetsDirection) {
  CarController& c = Start();
  c.manualDirection = true;
  DrivingInput::Set(Kind::Throttle, 1);
  while (!c.shifting()) Steps(1);
  EXPECT_EQ(c.direction, 1);
  c.direction = -1;  // written while the up-shift is under way
  while (c.shifting()) Steps(1);
  EXPECT_EQ(c.gear(), 2);
  EXPECT_EQ(c.direction, 1) << "an up-shift ends in a forward gear";
}

TEST_F(VehicleTest, BrakeAtStandstillInDriveReversesOnlyWithoutManualDirection) {
  for (bool manual : {true, false}) {
    SCOPED_TRACE(manual ? "manualDirection" : "automatic direction");
    CarController& c = Start();
    c.manualDirection = manual;
    DrivingInput::Set(Kind::Brake, 1);
    Steps(100);
    if (manual) {
      EXPECT_EQ(c.direction, 1);
      EXPECT_NEAR(c.speed(), 0, 0.05f);
      EXPECT_EQ(c.inputs().brake, 1) << "the brake still brakes";
    } else {
      // In reverse the held brake drives backwards and a let-go brake returns to forward.
      EXPECT_EQ(c.direction, -1);
      EXPECT_LT(c.speed(), -0.5f);
      DrivingInput::Set(Kind::Brake, 0);
      Steps(30);
      EXPECT_EQ(c.direction, 1);
    }
    DrivingInput::Reset();
  }
}

TEST_F(VehicleTest, EachDrivetrainSplitsTheEngineTorque) {
  // From rest the engine turns at idle (900 rpm, flat part of the curve: 120 N m): one driven
  // wheel's full torque is 120 x first gear 3.4 x final drive 3.9.
  const float full = 120 * 3.4f * 3.9f;
  struct Case {
    Drivetrain drivetrain;
    float front, rear;  // each wheel's share of the full torque
  };
  for (const Case& k : {Case{Drivetrain::Front, 1, 0}, Case{Drivetrain::Rear, 0, 1},
                        Case{Drivetrain::AllWheel, 1, 1}, Case{Drivetrain::Biased, 0.7f, 0.3f}}) {
    SCOPED_TRACE(static_cast<int>(k.drivetrain));
    CarController& c = Start();
    c.rearBiasPercent = 30;
    // Written through the setter between two steps: the next step uses it.
    SetDrivetrain(&c, k.drivetrain);
    DrivingInput::Set(Kind::Throttle, 1);
    Steps(1);
    EXPECT_FLOAT_EQ(c.wheelTorque(kFrontLeft), full * k.front);
    EXPECT_FLOAT_EQ(c.wheelTorque(kFrontRight), full * k.front);
    EXPECT_FLOAT_EQ(c.wheelTorque(kRearLeft), full * k.rear);
    EXPECT_FLOAT_EQ(c.wheelTorque(kRearRight), full * k.rear);
    DrivingInput::Reset();
  }
}

TEST_F(VehicleTest, KilledEngineGivesNoTorqueForGood) {
  CarController& c = Start();
  DriveToGear(2);
  c.KillEngine();
  Steps(1);
  EXPECT_FALSE(c.engineRunning());
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    for (int w = 0; w < 4; ++w) ASSERT_EQ(c.wheelTorque(w), 0);
    ASSERT_EQ(c.inputs().throttle, 0) << "no fuel";
  }
  EXPECT_EQ(c.rpm(), 0);
  const Json state = engine::DumpObject(Find("Car"))["components"][2];
  EXPECT_EQ(state["engineRunning"], false);
  EXPECT_EQ(state["throttle"], 0.0);
}

TEST_F(VehicleTest, CoastingCarSlowsByRollingResistanceAndDragAndComesToRest) {
  // From 95 km/h with the engine killed, on level ground: the car of 1200 kg slows by
  // crr x its weight and c x v^2, each alone and both together; with neither it keeps its speed.
  const float v0 = 95 / 3.6f, mass = 1200, weight = mass * 9.81f;
  struct Case {
    float crr, c;
  };
  for (const Case& k : {Case{0.015f, 0.4f}, Case{0.015f, 0}, Case{0, 0.4f}, Case{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "crr " << k.crr << ", c " << k.c);
    CarController& c = Start("Track");
    c.rollingResistance = k.crr;
    c.dragCoefficient = k.c;
    c.KillEngine();
    engine::SceneObject& body = Find("Car");
    const float startZ = body.WorldPosition().z;
    body.GetComponent<engine::RigidBody>()->SetVelocity({0, 0, v0});
    float expected = v0;
    for (int i = 0; i < 5000; ++i)
      expected -= (k.crr * weight + k.c * expected * expected) / mass * 1e-3f;
    Steps(250);
    EXPECT_NEAR(c.speed(), expected, 0.1f) << "after 5 s";
    if (k.crr == 0 || k.c == 0) continue;

    // Both together stop it where dv/dt = -(a + b v^2) does, and it stays stopped.
    int steps = 250;
    for (; c.speed() > 0.01f && steps < 200 * 50; ++steps) Steps(1);
    const double a = k.crr * 9.81, b = k.c / mass;
    const double seconds = std::atan(v0 * std::sqrt(b / a)) / std::sqrt(a * b);
    const double metres = std::log(1 + b * v0 * v0 / a) / (2 * b);
    const float distance = body.WorldPosition().z - startZ;
    EXPECT_NEAR(steps * 0.02, seconds, seconds * 0.05);
    EXPECT_NEAR(distance, metres, metres * 0.05);
    RecordProperty("stopSeconds", std::to_string(steps * 0.02));
    RecordProperty("stopMetres", std::to_string(distance));
    const float restZ = body.WorldPosition().z;
    Steps(250);
    EXPECT_NEAR(body.WorldPosition().z, restZ, 0.003f) << "no creep once stopped";
  }
}

TEST_F(VehicleTest, CarWithoutInputStaysAtRestAndACreepingOneStops) {
  // A crashed car bounces off backwards at walking pace with its engine killed: the rolling
  // resistance stops it within a metre. At rest, running or not, it then stays put.
  struct Case {
    bool kill;
    float nudge;  // m/s along the car's forward axis
  };
  for (const Case& k : {Case{false, 0}, Case{true, 0}, Case{true, -0.4f}}) {
    SCOPED_TRACE(testing::Message()
                 << (k.kill ? "engine killed" : "engine running") << ", nudged " << k.nudge);
    CarController& c = Start();
    if (k.kill) c.KillEngine();
    engine::SceneObject& body = Find("Car");
    const float startZ = body.WorldPosition().z;
    if (k.nudge != 0) {
      body.GetComponent<engine::RigidBody>()->SetVelocity({0, 0, k.nudge});
      Steps(250);
      EXPECT_NEAR(body.WorldPosition().z - startZ, -0.55f, 0.1f) << "0.4^2 / (2 x 0.015 g)";
    }
    const engine::Vec3 rest = body.WorldPosition();
    for (int i = 0; i < 500; ++i) {  // ten seconds
      Steps(1);
      const engine::Vec3 p = body.WorldPosition();
      ASSERT_LT(std::hypot(p.x - rest.x, p.z - rest.z), 0.002f) << "step " << i;
      // The suspension's own settling, not a movement of the car.
      ASSERT_NEAR(p.y, rest.y, 0.006f) << "step " << i;
    }
  }
}

TEST_F(VehicleTest, DrivetrainSetterRefusesAMissingControllerOrAnUnknownChoice) {
  CarController& c = Start();
  engine::Ref<CarController> live(&c);
  SetDrivetrain(live, static_cast<Drivetrain>(7));
  EXPECT_EQ(c.drivetrain, Drivetrain::Rear);
  SetDrivetrain(nullptr, Drivetrain::AllWheel);

  engine::Engine& engine = *engine_;
  engine.Start("Other");  // the level's controller is destroyed with its scene
  ASSERT_FALSE(live);
  SetDrivetrain(live, Drivetrain::AllWheel);

  const std::vector<std::string> lines = engine.log().Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "error: ArgumentError in vehicle::SetDrivetrain [Car]: drivetrain 7 is none of 0 "
            "front, 1 rear, 2 all-wheel, 3 biased; the drivetrain stays as it was");
  EXPECT_EQ(lines[1],
            "error: NullReferenceError in vehicle::SetDrivetrain []: no car controller; the "
            "drivetrain stays as it was");
  EXPECT_EQ(lines[2],
            "error: NullReferenceError in vehicle::SetDrivetrain []: the car controller has been "
            "destroyed; the drivetrain stays as it was");
}

TEST_F(VehicleTest, OnScreenControlsFollowTheModeAndAddToTheHeldInput) {
  CarController& c = Start();
  c.manualDirection = true;
  auto& controls = *Find("Controls").GetComponent<MobileControls>();
  auto press = [&](const char* path) {
    engine_->QueuePointer(*Find(path).GetComponent<engine::Button>(),
                          engine::Button::Pointer::Down);
  };
  press("Controls/Buttons/Gas");
  press("Controls/Buttons/Left");
  DrivingInput::Set(Kind::Steer, 0.25f);
  DrivingInput::Set(Kind::Tilt, 0.5f);
  Steps(2);
  // Touch buttons: the pedals are the larger source, the steering the sum.
  EXPECT_EQ(c.inputs().throttle, 1);
  EXPECT_EQ(c.inputs().steer, -0.75f);
  EXPECT_TRUE(Find("Controls/Buttons").activeSelf());
  EXPECT_FALSE(Find("Controls/Tilt").activeSelf());

  struct Case {
    MobileControlMode mode;
    float dragX, dragY;
    float throttle, brake, steer;
    const char* shown;
  };
  for (const Case& k : {
           Case{MobileControlMode::Tilt, 0, 0, 0, 0, 0.75f, "Controls/Tilt"},
           Case{MobileControlMode::SteeringWheel, -0.5f, 0.9f, 0, 0, -0.25f, nullptr},
           Case{MobileControlMode::Joystick, 0.5f, -0.8f, 0, 0.8f, 0.75f, "Controls/Stick"},
       }) {
    SCOPED_TRACE(static_cast<int>(k.mode));
    ASSERT_TRUE(GlobalSettings::Get().SetMobileControlMode(static_cast<int>(k.mode)));
    Steps(1);  // the controls show the mode and let go of the old mode's buttons
    controls.GasDown();
    controls.Drag(k.dragX, k.dragY);
    Steps(1);
    if (k.mode == MobileControlMode::Joystick) {
      EXPECT_EQ(c.inputs().throttle, 0) << "the stick replaces the gas button";
    } else {
      EXPECT_EQ(c.inputs().throttle, 1);
    }
    EXPECT_FLOAT_EQ(c.inputs().brake, k.brake);
    EXPECT_FLOAT_EQ(c.inputs().steer, k.steer);
    EXPECT_FALSE(Find("Controls/Buttons").activeSelf());
    if (k.shown) {
      EXPECT_TRUE(Find(k.shown).activeSelf());
    }
    controls.EndDrag();
    controls.GasUp();
  }
  EXPECT_FALSE(GlobalSettings::Get().SetMobileControlMode(4));
  EXPECT_EQ(GlobalSettings::Get().mobileControlMode, MobileControlMode::Joystick);
  EXPECT_THROW(DrivingInput::Set(Kind::Throttle, 1.5f), std::invalid_argument);
  EXPECT_EQ(DrivingInput::Get(Kind::Throttle), 0);
}

TEST_F(VehicleTest, TheArcadePresetGripsHarderThanTheSimulatorInTheSameFullLockTurn) {
  // At 72 km/h on full lock the tyres slide in either preset; the arcade's doubled grip bends the
  // car's path further in the same half second.
  float turned[2] = {};  // degrees the velocity has turned
  for (BehaviourPreset preset : {BehaviourPreset::Simulator, BehaviourPreset::Arcade}) {
    GlobalSettings::Get().behaviourPreset = preset;
    CarController& c = Start("Track");
    c.KillEngine();
    auto& body = *Find("Car").GetComponent<engine::RigidBody>();
    body.SetVelocity({0, 0, 20});
    DrivingInput::Set(Kind::Steer, 1);
    Steps(25);
    const engine::Vec3 v = body.velocity();
    turned[static_cast<int>(preset)] = std::abs(std::atan2(v.x, v.z)) * 180 / 3.14159265f;
    DrivingInput::Reset();
  }
  RecordProperty("simulatorDegrees", std::to_string(turned[0]));
  RecordProperty("arcadeDegrees", std::to_string(turned[1]));
  EXPECT_GT(turned[0], 5.0f);
  EXPECT_GT(turned[1], turned[0] * 1.3f);
}

TEST_F(VehicleTest, BoolPrefsStoreOneOrZeroAndReadTrueOnlyForOne) {
  Start();
  EXPECT_TRUE(SetBoolPref("Level1", true));
  EXPECT_EQ(engine::Prefs::GetInt("Level1", -1), 1);
  EXPECT_TRUE(GetBoolPref("Level1"));
  EXPECT_TRUE(SetBoolPref("Level1", false));
  EXPECT_EQ(engine::Prefs::GetInt("Level1", -1), 0);
  for (int stored : {0, 2, -1}) {
    engine::Prefs::SetInt("Level2", stored);
    EXPECT_FALSE(GetBoolPref("Level2")) << stored;
  }
  EXPECT_FALSE(GetBoolPref("missing"));
  // The store refuses a key over 1024 bytes: reported, absorbed, nothing stored.
  const std::string tooLong(2000, 'k');
  EXPECT_FALSE(SetBoolPref(tooLong, true));
  EXPECT_EQ(engine::Prefs::GetInt(tooLong, -1), -1);
}

TEST_F(VehicleTest, CarReachesTheTriggerThenTheWallAndTheSameRunGivesTheSameDump) {
  auto run = [this] {
    ContactLog::Lines().clear();
    CarController& c = Start();
    c.manualDirection = true;
    // Part throttle: a crash at full speed bounces the car off the wall, which is a new contact.
    DrivingInput::Set(Kind::Throttle, 0.4f);
    const float rideHeight = Find("Car").WorldPosition().y;
    float farthest = 0;
    for (int i = 0; i < 600; ++i) {  // twelve seconds: long after the wall stopped the car
      Steps(1);
      if (Find("Car").WorldPosition().z < 20)
        farthest = std::max(farthest, std::abs(Find("Car").WorldPosition().y - rideHeight));
    }
    // The wheels' rays meet the pad first: they must neither stand on it nor lose the ground.
    EXPECT_LT(farthest, 0.05f);
    DrivingInput::Reset();
    const std::string dump = engine::DumpEngine(*engine_).dump();
    engine_.reset();
    return dump;
  };
  const std::string first = run();
  EXPECT_EQ(ContactLog::Lines(),
            (std::vector<std::string>{"Finish trigger Car", "Wall collision Car"}))
      << "each begins once, although the car keeps pushing the wall";
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace vehicle
