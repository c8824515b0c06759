// The frame loop over many objects, with and without per-frame handlers; the first-active
// lookup cached and fresh; loading a scene whose objects each hold a reference.

#include <benchmark/benchmark.h>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/internal/scene_loader.h"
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

/// A component with no per-frame, late or fixed-step handler, as most of a level's are.
class Inert : public engine::Component {};

/// A component whose one field refers to another object of the scene.
class Pointer : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  std::vector<engine::Ref<engine::SceneObject>> targets;
};

template <class C = Spinner>
std::unique_ptr<engine::Engine> EngineWith(int objects) {
  auto engine = std::make_unique<engine::Engine>(
      std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
  auto scene = std::make_unique<engine::Scene>("Bench");
  for (int i = 0; i < objects; ++i)
    scene->CreateRoot("Object" + std::to_string(i)).AddComponent<C>();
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

/// The engine's own passes when nothing has work in them: the goal is 5 us a frame.
void BM_FrameWithoutHandlers(benchmark::State& state) {
  auto engine = EngineWith<Inert>(static_cast<int>(state.range(0)));
  for (auto _ : state) engine->Frame();
}
BENCHMARK(BM_FrameWithoutHandlers)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Building a scene of N root objects, each with a reference to another one spread over the
/// scene: the goal is under 1 s for 100,000.
/// `field` is "target" (one reference) or "targets" (a list holding one): a list's items are
/// read through a context of their own.
void LoadReferences(benchmark::State& state, const std::string& field) {
  engine::ComponentRegistry::Global()
      .Register<Pointer>("Pointer")
      .Field("target", &Pointer::target)
      .Field("targets", &Pointer::targets);
  const int count = static_cast<int>(state.range(0));
  engine::Json objects = engine::Json::array();
  for (int i = 0; i < count; ++i) {
    const std::string target = "Object" + std::to_string((i * 7919L + 13) % count);
    const engine::Json reference =
        field == "target" ? engine::Json(target) : engine::Json::array({target});
    objects.push_back({{"name", "Object" + std::to_string(i)},
                       {"components", {{{"type", "Pointer"}, {field, reference}}}}});
  }
  const engine::Json data{{"objects", objects}};
  for (auto _ : state) benchmark::DoNotOptimize(engine::BuildScene(data, "Bench", "bench.json"));
}
void BM_LoadReferences(benchmark::State& state) {
  LoadReferences(state, "target");
}
void BM_LoadListReferences(benchmark::State& state) {
  LoadReferences(state, "targets");
}
BENCHMARK(BM_LoadReferences)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadListReferences)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
