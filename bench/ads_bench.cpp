// The rewarded video's loaded test, which the game asks every frame, and the per-frame clock step.

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "platform/ads/sdk.h"

namespace {

constexpr const char* kRewardedUnit = "pub-0000000000000000/0000000003";

void BM_RewardedIsLoaded(benchmark::State& state) {
  ads::Sdk sdk;
  auto video = sdk.RewardedVideo();  // the game keeps the handle and asks through it
  video->Load(ads::AdRequest::Builder().Build(), kRewardedUnit);
  sdk.AdvanceClock(ads::Settings{}.latency_seconds);
  for (auto _ : state) benchmark::DoNotOptimize(video->IsLoaded());
}
BENCHMARK(BM_RewardedIsLoaded);

// The same while another thread keeps the SDK thread completing loads and ending videos.
void BM_RewardedIsLoadedWhileTheSdkThreadWorks(benchmark::State& state) {
  ads::Settings settings;
  settings.latency_seconds = 0.001;
  settings.full_screen_seconds = 0.001;
  ads::Sdk sdk(settings);
  auto video = sdk.RewardedVideo();
  std::atomic<bool> done{false};
  std::thread host([&] {
    while (!done.load(std::memory_order_relaxed)) {
      if (video->IsLoaded()) video->Show();
      video->Load(ads::AdRequest::Builder().Build(), kRewardedUnit);
      sdk.AdvanceClock(0.001);
    }
  });
  for (auto _ : state) benchmark::DoNotOptimize(video->IsLoaded());
  done = true;
  host.join();
}
BENCHMARK(BM_RewardedIsLoadedWhileTheSdkThreadWorks);

// A frame's clock step when nothing falls due (most frames), and when a load completes in it.
void BM_AdvanceClock(benchmark::State& state) {
  const bool load_each_frame = state.range(0) != 0;
  ads::Settings settings;
  settings.latency_seconds = 0.0;
  ads::Sdk sdk(settings);
  auto banner =
      sdk.CreateBanner("pub-0000000000000000/0000000001", ads::kBannerSize, ads::AdPosition::kTop);
  for (auto _ : state) {
    if (load_each_frame) {
      state.PauseTiming();
      banner = sdk.CreateBanner("pub-0000000000000000/0000000001", ads::kBannerSize,
                                ads::AdPosition::kTop);
      banner->Load(ads::AdRequest::Builder().Build());
      state.ResumeTiming();
    }
    sdk.AdvanceClock(1.0 / 60);
  }
}
BENCHMARK(BM_AdvanceClock)->Arg(0)->Arg(1)->ArgName("load_completes");

}  // namespace
