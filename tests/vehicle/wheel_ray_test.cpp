// The wheels' rays hit a ground box exactly, whatever its size: a car holds its line on one box
// 1.4 km long as it does on 100 m tiles.

#include <gmock/gmock.h>

#include <cmath>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/registry.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/global_settings.h"
#include "platform/vehicle/vehicle_components.h"

namespace {

using engine::Json;
using vehicle::DrivingInput;

// Drives the same car at full throttle over differently built ground and compares where it ends
// up. Each ground is a function that appends boxes to a level's object list; the level then runs
// in an engine of its own, and the final position comes back by value. The run over 100 m tiles is
// the yardstick for the others. Each box is 1 m thick and centred at y = -0.5, so its top lies at
// y = 0 in all runs.
Json Box(const std::string& name, float z, float length, float x = 0) {
  return {{"name", name},
          {"position", {x, -0.5, z}},
          {"components", Json::array({{{"type", "BoxCollider"}, {"size", {60, 1, length}}}})}};
}

/// A car at z = -650 on the ground `grounds` lays out from z = -700 to 700.
Json Level(const std::function<void(Json&)>& grounds) {
  Json level = Json::parse(R"({"objects": [
    {"name": "Car", "position": [0, 0.7, -650], "components": [
      {"type": "RigidBody", "mass": 1200},
      {"type": "BoxCollider", "size": [1.8, 0.6, 4], "center": [0, 0.2, 0]},
      {"type": "CarController"}]}]})");
  grounds(level["objects"]);
  return level;
}

/// Where the car is after eight seconds at full throttle.
engine::Vec3 Drive(const Json& level) {
  vehicle::RegisterVehicleComponents(engine::ComponentRegistry::Global());
  vehicle::GlobalSettings::Get().Reset();
  // The held input is static and outlives an engine, so it is cleared before the run and again
  // after it.
  DrivingInput::Reset();
  engine::Engine engine(
      engine::EngineSettings{}, engine::BuildList::FromData({{"Level", level}}),
      std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
  engine.Start("Level");
  DrivingInput::Set(DrivingInput::Kind::Throttle, 1);
  for (int i = 0; i < 8 * 60; ++i) engine.Frame();
  DrivingInput::Reset();
  return engine.activeScene()->Find("Car")->WorldPosition();
}

TEST(WheelRays, ACarHoldsItsLineOnAGroundBoxOfAnySize) {
  const engine::Vec3 onTiles = Drive(Level([](Json& objects) {
    // Centres run from -650 to 650, so the 14 tiles meet edge to edge from z = -700 to 700.
    for (int i = 0; i < 14; ++i)
      objects.push_back(Box("Tile" + std::to_string(i), -650 + 100 * i, 100));
  }));
  // Without this check, two cars that never moved would agree and the comparisons below would
  // prove nothing.
  ASSERT_GT(onTiles.z, -550) << "the car drove";
  ASSERT_LT(std::abs(onTiles.x), 0.01f);

  struct Ground {
    const char* what;
    std::function<void(Json&)> lay;
  };
  const Ground grounds[] = {
      {"one box 1.4 km long", [](Json& o) { o.push_back(Box("Ground", 0, 1400)); }},
      {"one box 1.4 km long, off centre", [](Json& o) { o.push_back(Box("Ground", 300, 2000)); }},
      {"one box 20 km long", [](Json& o) { o.push_back(Box("Ground", 0, 20000)); }},
      {"a box 1.4 km long as a kinematic body's part",
       [](Json& o) {
         Json ground = Box("Ground", 0, 1400);
         // Being kinematic, the ground does not fall under gravity or give way to the car's
         // weight.
         ground["components"].push_back({{"type", "RigidBody"}, {"isKinematic", true}});
         o.push_back(ground);
       }},
  };
  for (const Ground& g : grounds) {
    const engine::Vec3 p = Drive(Level(g.lay));
    EXPECT_LT(std::abs(p.x), 0.01f) << g.what;
    EXPECT_NEAR(p.y, onTiles.y, 0.01f) << g.what;
    EXPECT_NEAR(p.z, onTiles.z, 0.01f) << g.what;
  }
}

}  // namespace
