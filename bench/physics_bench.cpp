// Physics steps per second: one car driving on the ground among N static obstacles.
//
// BM_WorldStep times the world's step alone (bringing Bullet in line with the scene, the step
// with the car's wheels, poses and contacts); BM_Frame times a whole engine frame of one step
// (the fixed-step handlers with the car controller, the step, and the frame's other passes).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/obstacle_level.h"
#include "platform/engine/core/internal/engine.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/physics/teleport.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/vehicle_components.h"

namespace {

struct Run {
  explicit Run(int obstacles) {
    vehicle::RegisterVehicleComponents(engine::ComponentRegistry::Global());
    engine::EngineSettings settings;
    settings.frameSeconds = engine::PhysicsWorld::kFixedStep;  // one step per frame
    engine = std::make_unique<engine::Engine>(
        settings, engine::BuildList::FromData({{"Level", bench::ObstacleLevel(obstacles)}}),
        std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    engine->Start("Level");
    car = engine->activeScene()->Find("Car");
    vehicle::DrivingInput::Set(vehicle::DrivingInput::Kind::Throttle, 1);
  }
  ~Run() {
    engine.reset();
    vehicle::DrivingInput::Reset();
  }
  /// Back to the start every lap, so the car keeps driving through the grid.
  void Lap(long step) {
    if (step % bench::kStepsPerLap == 0) engine::Teleport(*car, bench::kCarStart);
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
