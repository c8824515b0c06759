// The SDK's thread: where callbacks run, what never waits on it, and use from two threads at once.
// Meant to run under ThreadSanitizer as well.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/ads/sdk.h"
#include "tests/ads/event_log.h"

namespace {

using ads_test::kInterstitialUnit;
using ads_test::kRewardedUnit;
using ads_test::Request;

// Each callback stores its thread id instead of judging it there, so the ids can be compared with
// one another and with the test's own thread. The two rows reach the same reward by different
// routes: DeliverReward in manual mode, and the clock running past the video's end in auto mode.
TEST(SdkThreadTest, RewardsAndCoverChangesArriveOnTheSdkThreadNotTheCallers) {
  struct Case {
    const char* name;
    ads::Mode mode;
  };
  for (const Case& c : {Case{"reported by a script", ads::Mode::kManual},
                        Case{"paid at the end of the video", ads::Mode::kAuto}}) {
    SCOPED_TRACE(c.name);
    ads::Settings settings;
    settings.mode = c.mode;
    ads::Sdk sdk(settings);
    auto video = sdk.RewardedVideo();
    std::mutex mu;
    std::vector<std::thread::id> reward_threads;
    std::vector<std::thread::id> cover_threads;
    video->AddRewardHandler([&](ads::RewardedVideoAd& sender, const ads::Reward&) {
      EXPECT_EQ(&sender, video.get());
      // The handlers push from the SDK thread while the vectors belong to the test's thread, so
      // each access to them takes this mutex.
      std::lock_guard lock(mu);
      reward_threads.push_back(std::this_thread::get_id());
    });
    sdk.SetCoverHandler([&](bool) {
      std::lock_guard lock(mu);
      cover_threads.push_back(std::this_thread::get_id());
    });

    video->Load(Request(), kRewardedUnit);
    if (c.mode == ads::Mode::kManual) {
      sdk.Fill(ads::AdKind::kRewardedVideo);
      video->Show();
      sdk.DeliverReward();
      sdk.CloseFullScreenAd();
    } else {
      // Show needs a loaded video, so the clock first passes the latency. The second advance
      // covers the video's full length and so brings both the reward and the close.
      sdk.AdvanceClock(settings.latency_seconds);
      video->Show();
      sdk.AdvanceClock(settings.full_screen_seconds);
    }

    std::lock_guard lock(mu);
    // The size checks are ASSERTs because the lines below index the vectors. One video gives one
    // reward but two cover changes, covered at Show and uncovered at the close.
    ASSERT_EQ(reward_threads.size(), 1u);
    ASSERT_EQ(cover_threads.size(), 2u);
    EXPECT_NE(reward_threads[0], std::this_thread::get_id());
    EXPECT_EQ(cover_threads[0], reward_threads[0]);
    EXPECT_EQ(cover_threads[1], reward_threads[0]);
  }
}

TEST(SdkThreadTest, LoadedTestsNeverWaitWhileTheSdkThreadIsHeldBusy) {
  ads::Sdk sdk(ads_test::ManualSettings());
  auto video = sdk.RewardedVideo();
  auto interstitial = sdk.CreateInterstitial(kInterstitialUnit);
  // A two-way handshake: entered tells the test that the handler is running, and release lets the
  // handler go. A promise takes its value only once, so the reward must be delivered exactly once
  // in this test.
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  video->AddRewardHandler([&](ads::RewardedVideoAd&, const ads::Reward&) {
    entered.set_value();
    released.wait();
  });
  video->Load(Request(), kRewardedUnit);
  interstitial->Load(Request());

  // DeliverReward comes back only after the handlers have run, and this handler waits for release.
  // It therefore gets a thread of its own, leaving the test thread free to set release.
  std::thread reporter([&] { sdk.DeliverReward(); });
  entered.get_future().wait();  // the SDK thread now sits in the handler, a load pending

  // What the main loop does every frame must come back while the SDK thread is held.
  auto frame = std::async(std::launch::async, [&] {
    bool any_loaded = false;
    for (int i = 0; i < 1000; ++i) {
      // Nothing has been filled, so both calls are expected to answer false and the short circuit
      // skips neither: 1000 passes make 2000 queries.
      any_loaded = any_loaded || video->IsLoaded() || interstitial->IsLoaded();
    }
    video->Load(Request(), kRewardedUnit);
    sdk.AdvanceClock(1.0 / 60);  // nothing falls due in manual mode
    return std::pair(any_loaded, sdk.State()["rewarded"]["loading"].get<bool>());
  });
  // The time limit turns a blocked call into a failed assertion instead of a test that hangs.
  const bool came_back = frame.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  // Release and join must come before the ASSERT, which returns from the test on failure.
  // Destroying a joinable std::thread ends the process, and the future from std::async waits in
  // its destructor for a task that could still be stuck.
  release.set_value();
  reporter.join();
  ASSERT_TRUE(came_back) << "a main-loop call waited on the busy SDK thread";
  const auto [any_loaded, loading] = frame.get();
  EXPECT_FALSE(any_loaded);
  EXPECT_TRUE(loading);
}

// The loop covers 1200 frames of 1/60 s, 20 simulated seconds. A load takes 0.05 s, or 3 frames,
// and a full-screen ad 0.1 s, or 6 frames, so loads, shows and rewards keep overlapping with the
// two helper threads.
TEST(SdkThreadTest, TheMainLoopUsesEveryObjectWhileTheSdkThreadCompletesLoads) {
  ads::Settings settings;
  settings.latency_seconds = 0.05;
  settings.full_screen_seconds = 0.1;
  settings.fill_probability = 0.7;
  ads::Sdk sdk(settings);
  auto video = sdk.RewardedVideo();
  std::atomic<int> paid{0};
  std::atomic<bool> done{false};

  // Subscriptions arrive from another thread while the SDK thread raises rewards.
  std::thread subscriber([&] {
    for (int i = 0; i < 50; ++i) {
      // With up to 50 handlers subscribed, one reward can raise paid many times, depending on when
      // each subscription lands. That is why paid is only checked to be above zero.
      video->AddRewardHandler([&](ads::RewardedVideoAd&, const ads::Reward&) { ++paid; });
      std::this_thread::yield();
    }
  });
  std::thread watcher([&] {
    while (!done) {
      (void)video->IsLoaded();
      (void)sdk.State();
    }
  });

  std::shared_ptr<ads::InterstitialAd> interstitial;
  std::shared_ptr<ads::BannerView> banner;
  for (int frame = 0; frame < 1200; ++frame) {
    sdk.AdvanceClock(1.0 / 60);
    if (video->IsLoaded()) video->Show();
    video->Load(Request(), kRewardedUnit);
    // Every 20 frames the old interstitial handle is dropped and the old banner destroyed, so
    // objects are also replaced while the other threads are at work.
    if (frame % 20 == 0) {
      if (interstitial && interstitial->IsLoaded()) interstitial->Show();
      interstitial = sdk.CreateInterstitial(kInterstitialUnit);
      interstitial->Load(Request());
      if (banner) banner->Destroy();
      banner = sdk.CreateBanner(ads_test::kBannerUnit, ads::kBannerSize, ads::AdPosition::kTop);
      banner->Load(Request());
    }
  }
  subscriber.join();
  // The watcher's loop ends only through this flag, so it must be set before the join.
  done = true;
  watcher.join();

  const auto state = sdk.State();
  EXPECT_GT(state["rewarded"]["rewards"].get<int>(), 0);
  EXPECT_GT(paid.load(), 0);
  // 1200 / 20 = 60 banners were created. All but the last were destroyed, yet the state still
  // lists them.
  EXPECT_EQ(state["banners"].size(), 60u);
}

TEST(SdkThreadTest, ACallbackMayCallTheSdkAgain) {
  ads::Sdk sdk(ads_test::ManualSettings());
  auto video = sdk.RewardedVideo();
  video->AddRewardHandler([&](ads::RewardedVideoAd& sender, const ads::Reward&) {
    sender.Load(Request(), kRewardedUnit);
    sdk.Fill(ads::AdKind::kRewardedVideo);  // steering from the SDK thread runs in place
  });
  bool shown_again = false;
  sdk.SetCoverHandler([&](bool covered) {
    // The flag limits this to the first uncovering; without it each later close would show another
    // video.
    if (!covered && !shown_again) {
      shown_again = true;
      video->Show();
    }
  });
  video->Load(Request(), kRewardedUnit);
  sdk.Fill(ads::AdKind::kRewardedVideo);
  video->Show();
  video->Load(Request(), kRewardedUnit);  // pending: the handler's own load finds it so
  // The reward must come before the close: its handler fills the pending load, so a video is ready
  // when the cover handler calls Show during the close. That gives the two shows expected below,
  // one from the test body and one from the handler.
  sdk.DeliverReward();
  sdk.CloseFullScreenAd();

  const auto state = sdk.State();
  EXPECT_TRUE(state["covered"]);
  EXPECT_EQ(state["rewarded"]["shows"], 2);
  EXPECT_TRUE(state["rewarded"]["showing"]);
}

TEST(SdkThreadTest, AThrowingHandlerReachesTheCallerAfterTheOtherCallbacks) {
  ads::Settings settings;
  ads::Sdk sdk(settings);
  auto video = sdk.RewardedVideo();
  int later_handler_runs = 0;
  video->AddRewardHandler(
      [](ads::RewardedVideoAd&, const ads::Reward&) { throw std::runtime_error("handler broke"); });
  // Registered after the throwing handler, so its count shows that the throw does not keep later
  // handlers from running.
  video->AddRewardHandler([&](ads::RewardedVideoAd&, const ads::Reward&) { ++later_handler_runs; });

  // No video has been loaded or shown yet; delivering the reward is enough to run the handlers and
  // bring the exception back to this thread.
  EXPECT_THROW(sdk.DeliverReward(), std::runtime_error);
  EXPECT_EQ(later_handler_runs, 1);

  video->Load(Request(), kRewardedUnit);
  sdk.AdvanceClock(settings.latency_seconds);
  video->Show();
  EXPECT_THROW(sdk.AdvanceClock(settings.full_screen_seconds), std::runtime_error);
  EXPECT_EQ(later_handler_runs, 2);
  EXPECT_FALSE(sdk.State()["covered"]);  // the video still closed
}

TEST(SdkThreadTest, HandlesOutliveTheirSdkHarmlessly) {
  auto sdk = std::make_unique<ads::Sdk>(ads_test::ManualSettings());
  auto video = sdk->RewardedVideo();
  auto banner = sdk->CreateBanner(ads_test::kBannerUnit, ads::kBannerSize, ads::AdPosition::kTop);
  auto interstitial = sdk->CreateInterstitial(kInterstitialUnit);
  video->Load(Request(), kRewardedUnit);
  sdk->Fill(ads::AdKind::kRewardedVideo);
  // Only the Sdk goes away here; the three handles are shared pointers and are still held. The
  // fill before this line is why the video still reports loaded afterwards.
  sdk.reset();  // joins the SDK thread

  EXPECT_TRUE(video->IsLoaded());
  video->Show();
  video->Load(Request(), kRewardedUnit);
  video->AddRewardHandler([](ads::RewardedVideoAd&, const ads::Reward&) {});
  banner->Load(Request());
  banner->Destroy();
  interstitial->Load(Request());
  interstitial->Show();
  // This load was requested after the SDK thread had ended, so nothing completes it.
  EXPECT_FALSE(interstitial->IsLoaded());
}

}  // namespace
