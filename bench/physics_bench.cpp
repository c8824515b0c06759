// Physics steps per second: one car driving on the ground among N static obstacles.
//
// BM_WorldStep times the world's step alone (bringing Bullet in line with the scene, the step
// with the car's wheels, poses and contacts); BM_Frame times a whole engine frame of one step
// (the fixed-step handlers with the car controller, the step, and the frame's other passes).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/physics/teleport.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/vehicle_components.h"

namespace {

/// Ground, a car at the origin facing +z, and `obstacles` 1 x 2 x 1 boxes on a square grid 4 m
/// apart, leaving the car a free lane along z.
engine::Json Level(int obstacles) {
  engine::Json objects = engine::Json::array();
  objects.push_back({{"name", "Ground"},
                     {"position", {0, -0.5, 0}},
                     {"components", {{{"type", "BoxCollider"}, {"size", {2000, 1, 2000}}}}}});
  objects.push_back({{"name", "Car"},
                     {"position", {0, 0.7, -100}},
                     {"components",
                      {{{"type", "RigidBody"}, {"mass", 1200}, {"interpolation", "interpolate"}},
                       {{"type", "BoxCollider"}, {"size", {1.8, 0.6, 4}}, {"center", {0, 0.2, 0}}},
                       {{"type", "CarController"}}}}});
  int side = 1;
  while (side * side < obstacles) ++side;
  for (int i = 0; i < obstacles; ++i) {
    const float x = (i % side - side / 2) * 4.0f, z = (i / side - side / 2) * 4.0f;
    objects.push_back({{"name", "Obstacle" + std::to_string(i)},
                       {"position", {x + (x >= 0 ? 4.0f : 0.0f), 1, z}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {1, 2, 1}}}}}});
  }
  return {{"objects", objects}};
}

struct Run {
  explicit Run(int obstacles) {
    vehicle::RegisterVehicleComponents(engine::ComponentRegistry::Global());
    engine::EngineSettings settings;
    settings.frameSeconds = engine::PhysicsWorld::kFixedStep;  // one step per frame
    engine = std::make_unique<engine::Engine>(
        settings, engine::BuildList::FromData({{"Level", Level(obstacles)}}),
        std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    engine->Start("Level");
    car = engine->activeScene()->Find("Car");
    vehicle::DrivingInput::Set(vehicle::DrivingInput::Kind::Throttle, 1);
  }
  ~Run() {
    engine.reset();
    vehicle::DrivingInput::Reset();
  }
  /// Back to the start every 500 steps (10 s), so the car keeps driving through the grid.
  void Lap(long step) {
    if (step % 500 == 0) engine::Teleport(*car, {0, 0.7f, -100});
  }
  std::unique_ptr<engine::Engine> engine;
  engine::SceneObject* car = nullptr;
};

void BM_WorldStep(benchmark::State& state) {
  Run run(static_cast<int>(state.range(0)));
  engine::PhysicsWorld& world = run.engine->activeScene()->physics();
  run.engine->Frame();  // the controller sets the wheels' forces, which Bullet keeps
  long step = 0;
  for (auto _ : state) {
    run.Lap(++step);
    world.Step(*run.engine);
  }
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorldStep)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
  Run run(static_cast<int>(state.range(0)));
  long step = 0;
  for (auto _ : state) {
    run.Lap(++step);
    run.engine->Frame();
  }
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
