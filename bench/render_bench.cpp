// The renderer on this machine's GL (llvmpipe here): each bundled scene at 1280x720, with the
// simulation's and the renderer's cost per frame reported apart, and the time to a window's
// first frame. Run: build/release/bench/render_bench

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/components.h"
#include "platform/ads/sdk.h"
#include "platform/engine/core/internal/engine.h"
#include "platform/engine/graphics/camera.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/driving_input.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::unique_ptr<engine::Engine> StartEngine(const std::string& scene) {
  app::RegisterAllComponents();
  engine::EngineSettings settings;
  settings.contentDir = FINISHLINE_CONTENT_DIR;
  auto e = std::make_unique<engine::Engine>(
      settings, std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
  e->Start(scene);
  // A level without a camera of its own gets one where a follow camera sits, behind the car, so
  // the figures include the 3D part.
  engine::Scene& active = *e->activeScene();
  bool hasCamera = false;
  active.ForEachObject([&](engine::SceneObject& o, bool) {
    hasCamera = hasCamera || o.GetComponent<engine::Camera>();
    return !hasCamera;
  });
  if (!hasCamera && active.Find("Car")) {
    engine::SceneObject& camera = active.Find("Car")->AddChild("BenchCamera");
    camera.SetLocalPosition({0, 2.5f, -7});
    camera.SetLocalRotation(engine::Quat::FromEulerDegrees({10, 0, 0}));
    camera.AddComponent<engine::Camera>();
  }
  return e;
}

/// One frame of the game, then one frame drawn (and finished on the GPU), as play does; the
/// car drives on at half throttle. Counters: simulation and render milliseconds per frame, and
/// frames per second of the two together.
void BM_Frame(benchmark::State& state, const std::string& scene) {
  render::GlContext context(render::ContextOptions{16, 16});
  std::unique_ptr<engine::Engine> game = StartEngine(scene);
  render::Renderer renderer(context, FINISHLINE_CONTENT_DIR, [](const std::string&) {});
  vehicle::DrivingInput::Set(vehicle::DrivingInput::Kind::Throttle, 0.5f);
  const ads::ScreenViews noAds;
  double simulation = 0, drawing = 0;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    game->Frame();
    const Clock::time_point t1 = Clock::now();
    renderer.Draw(game->activeScene(), noAds, 1280, 720);
    renderer.Finish();
    const Clock::time_point t2 = Clock::now();
    simulation += Seconds(t0, t1);
    drawing += Seconds(t1, t2);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["sim_ms"] = simulation / n * 1000;
  state.counters["render_ms"] = drawing / n * 1000;
  state.counters["fps"] = n / (simulation + drawing);
  vehicle::DrivingInput::Reset();
}
BENCHMARK_CAPTURE(BM_Frame, Menu, std::string("Menu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, Level1, std::string("Level1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, Level2, std::string("Level2"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, Level3, std::string("Level3"))->Unit(benchmark::kMillisecond);

/// From nothing to the first frame shown: a window with its context, the renderer (shaders,
/// fonts), the start scene, one frame simulated, drawn and swapped. The shader cache is warm
/// after the first iteration (and from earlier runs).
void BM_FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    render::GlContext context(render::ContextOptions{1280, 720});
    render::Renderer renderer(context, FINISHLINE_CONTENT_DIR, [](const std::string&) {});
    std::unique_ptr<engine::Engine> game = StartEngine("Menu");
    game->Frame();
    renderer.Draw(game->activeScene(), ads::ScreenViews{}, 1280, 720);
    renderer.Present(context);
    context.Swap();
    renderer.Finish();
  }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
