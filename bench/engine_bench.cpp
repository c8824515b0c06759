// The frame loop over many objects, and the first-active lookup cached and fresh.

#include <benchmark/benchmark.h>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/registry.h"

namespace {

/// The least a per-frame component can do.
class Spinner : public engine::Component {
 public:
  int frames = 0;

 protected:
  void OnUpdate() override { ++frames; }
};

/// What the lookups look for: one, at the very end of the scene.
class Needle : public engine::Component {};

std::unique_ptr<engine::Engine> EngineWith(int objects) {
  auto engine = std::make_unique<engine::Engine>(
      std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
  auto scene = std::make_unique<engine::Scene>("Bench");
  for (int i = 0; i < objects; ++i)
    scene->CreateRoot("Object" + std::to_string(i)).AddComponent<Spinner>();
  scene->CreateRoot("Last").AddComponent<Needle>();
  engine->Start(std::move(scene));
  return engine;
}

void BM_Frame(benchmark::State& state) {
  auto engine = EngineWith(static_cast<int>(state.range(0)));
  for (auto _ : state) engine->Frame();
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// What a game singleton's Instance costs once its cache holds a live component.
void BM_CachedLookup(benchmark::State& state) {
  auto engine = EngineWith(10000);
  engine::Ref<Needle> cache;
  for (auto _ : state) {
    if (!cache) cache = engine::FindFirstActive<Needle>();
    benchmark::DoNotOptimize(cache.Peek());
  }
}
BENCHMARK(BM_CachedLookup);

void BM_FreshLookup(benchmark::State& state) {
  auto engine = EngineWith(10000);
  for (auto _ : state) benchmark::DoNotOptimize(engine::FindFirstActive<Needle>().Peek());
}
BENCHMARK(BM_FreshLookup)->Unit(benchmark::kMicrosecond);

}  // namespace
