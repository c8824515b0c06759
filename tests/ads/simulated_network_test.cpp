// The simulated network's timing and luck, on its own and through the SDK: latency, fill
// probability, modes, seeded determinism, and settings out of range.

#include "platform/ads/simulated_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ads/ad_record.h"
#include "platform/ads/sdk.h"
#include "tests/ads/event_log.h"

namespace {

using ads::SimulatedNetwork;
using ads::detail::AdRecord;
using ads_test::Request;

// Tests the network first on bare AdRecords, where due times can be checked directly, and then
// through a whole Sdk, where seeds and settings matter. The network keeps its own clock: in auto
// mode loads and shows fall due at set times and are taken one by one, while in manual mode loads
// wait to be taken by kind. Fill results are drawn from a seeded sequence, so equal settings and
// equal calls give equal runs. The last tests cover refused clock steps and the limits of each
// setting.
ads::Settings NetworkSettings(ads::Mode mode) {
  ads::Settings settings;
  settings.latency_seconds = 1.0;
  settings.full_screen_seconds = 3.0;
  settings.mode = mode;
  return settings;
}

TEST(SimulatedNetworkTest, LoadsFallDueAfterTheLatencyInTimeOrder) {
  SimulatedNetwork network(NetworkSettings(ads::Mode::kAuto));
  AdRecord first(ads::AdKind::kBanner, "a");
  AdRecord second(ads::AdKind::kInterstitial, "b");
  AdRecord third(ads::AdKind::kBanner, "c");
  network.RequestLoad(first.kind, &first);
  network.RequestLoad(second.kind, &second);  // same due time: request order breaks the tie
  // Moves the clock before the third request, so that one falls due at 0.5 + 1.0 = 1.5 and the
  // first two at 1.0.
  network.AdvanceTo(0.5);
  network.RequestLoad(third.kind, &third);

  EXPECT_FALSE(network.HasDue(0.99));
  EXPECT_FALSE(network.TakeNextDue(0.99));
  std::vector<std::pair<AdRecord*, double>> done;  // each ad, with the clock when it fell due
  // Each take moves the clock to that event's due time and not to the limit passed in, which is
  // why the clock reads 1.0, 1.0 and 1.5 although the limit is 10.0. The loop ends when nothing is
  // left to take.
  while (auto event = network.TakeNextDue(10.0)) {
    EXPECT_EQ(event->type, SimulatedNetwork::EventType::kLoadDone);
    done.emplace_back(event->ad, network.clock());
  }
  EXPECT_EQ(done, (std::vector<std::pair<AdRecord*, double>>{
                      {&first, 1.0}, {&second, 1.0}, {&third, 1.5}}));
  network.AdvanceTo(10.0);
  network.AdvanceTo(2.0);  // never back
  EXPECT_EQ(network.clock(), 10.0);
}

TEST(SimulatedNetworkTest, ManualHoldsEverythingAndAutoGivesAFreshWait) {
  SimulatedNetwork network(NetworkSettings(ads::Mode::kAuto));
  AdRecord banner(ads::AdKind::kBanner, "a");
  AdRecord video(ads::AdKind::kRewardedVideo, "v");
  network.RequestLoad(banner.kind, &banner);
  network.StartShow(&video);
  network.SetMode(ads::Mode::kManual);
  EXPECT_FALSE(network.HasDue(1e9));

  network.AdvanceTo(100.0);
  // Both waits start again from clock 100: the load falls due at 100 + 1 = 101 and the show ends
  // at 100 + 3 = 103, whatever had passed before manual mode.
  network.SetMode(ads::Mode::kAuto);
  EXPECT_FALSE(network.HasDue(100.9));
  auto event = network.TakeNextDue(101.0);
  // Fatal because the next line dereferences the result, which is undefined when it is empty.
  ASSERT_TRUE(event);
  EXPECT_EQ(event->ad, &banner);
  event = network.TakeNextDue(103.0);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->type, SimulatedNetwork::EventType::kShowEnd);
  EXPECT_EQ(event->ad, &video);
}

TEST(SimulatedNetworkTest, ManualLoadsAreTakenByKindInRequestOrder) {
  SimulatedNetwork network(NetworkSettings(ads::Mode::kManual));
  AdRecord a(ads::AdKind::kBanner, "a");
  AdRecord b(ads::AdKind::kInterstitial, "b");
  AdRecord c(ads::AdKind::kBanner, "c");
  for (AdRecord* ad : {&a, &b, &c}) network.RequestLoad(ad->kind, ad);
  network.CancelLoad(&a);
  // The cancelled load is gone, and taking removes what it returns, so the second call for banners
  // is empty. The interstitial's load is untouched by either.
  EXPECT_EQ(network.TakePendingLoads(ads::AdKind::kBanner), (std::vector<AdRecord*>{&c}));
  EXPECT_EQ(network.TakePendingLoads(ads::AdKind::kBanner), (std::vector<AdRecord*>{}));
  EXPECT_EQ(network.TakePendingLoads(ads::AdKind::kInterstitial), (std::vector<AdRecord*>{&b}));
}

TEST(SimulatedNetworkTest, FillFollowsTheProbability) {
  struct Case {
    double probability;
    int low, high;  // fills out of 1000 draws
  };
  // Probabilities 0 and 1 must be exact. At 0.25 about 250 of the 1000 draws should fill, and the
  // range leaves 50 on either side for chance.
  for (const Case& c : {Case{0.0, 0, 0}, Case{1.0, 1000, 1000}, Case{0.25, 200, 300}}) {
    ads::Settings settings;
    settings.fill_probability = c.probability;
    SimulatedNetwork network(settings);
    int fills = 0;
    for (int i = 0; i < 1000; ++i) fills += network.DrawFill();
    EXPECT_GE(fills, c.low) << c.probability;
    EXPECT_LE(fills, c.high) << c.probability;
  }
}

/// A few hundred frames of play in auto mode with an unreliable network; everything observable.
std::string PlaySession(std::uint32_t seed) {
  ads::Settings settings;
  settings.seed = seed;
  settings.fill_probability = 0.5;
  settings.latency_seconds = 0.3;
  settings.full_screen_seconds = 1.0;
  ads::Sdk sdk(settings);
  ads_test::EventLog log(sdk);
  auto video = sdk.RewardedVideo();
  std::shared_ptr<ads::InterstitialAd> interstitial;
  for (int frame = 0; frame < 600; ++frame) {
    sdk.AdvanceClock(1.0 / 60);
    // Thirty frames are half a second, longer than the 0.3 second latency, so each interstitial
    // load has been answered by the next round. A show lasts a full second, so some rounds find
    // the screen still covered.
    if (frame % 30 == 0) {
      if (interstitial && interstitial->IsLoaded()) interstitial->Show();
      interstitial = sdk.CreateInterstitial(ads_test::kInterstitialUnit);
      interstitial->Load(Request());
      if (video->IsLoaded()) video->Show();
      video->Load(Request(), ads_test::kRewardedUnit);
    }
  }
  // Joins the final state and every logged event in one string, so two runs are equal only if
  // their order of events matches too.
  std::string run = sdk.State().dump();
  for (const std::string& event : log.Take()) run += "\n" + event;
  return run;
}

TEST(AutoModeTest, TheSameSeedGivesTheSameRun) {
  const std::string run = PlaySession(7);
  EXPECT_EQ(PlaySession(7), run);
  EXPECT_NE(PlaySession(8), run);
  EXPECT_NE(run.find("ad not filled"), std::string::npos);  // both outcomes were met
  EXPECT_NE(run.find("reward: reward 1"), std::string::npos);
}

TEST(AutoModeTest, ConfigureReseedsTheNetwork) {
  ads::Settings settings;
  settings.fill_probability = 0.5;
  settings.seed = 11;
  ads::Sdk sdk(settings);
  auto fills = [&sdk] {
    std::string outcome;
    for (int i = 0; i < 32; ++i) {
      auto interstitial = sdk.CreateInterstitial(ads_test::kInterstitialUnit);
      interstitial->Load(Request());
      // Waits one latency for each ad, so its outcome is drawn before the next is requested. The
      // default value applies because settings leaves latency_seconds unchanged.
      sdk.AdvanceClock(ads::Settings{}.latency_seconds);
      outcome += interstitial->IsLoaded() ? '1' : '0';
    }
    return outcome;
  };
  const std::string first = fills();
  // Applying the same settings starts the draws again from the seed. Without that, the second 32
  // ads would continue the sequence and give a different string.
  sdk.Configure(settings);
  EXPECT_EQ(fills(), first);
}

TEST(AutoModeTest, TheClockRefusesBadSteps) {
  ads::Sdk sdk;
  // NaN needs its own case because every ordered comparison with it is false, so a plain test for
  // negative steps would let it through.
  for (double seconds : {-0.1, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(sdk.AdvanceClock(seconds), std::invalid_argument) << seconds;
  }
}

TEST(SettingsTest, OutOfRangeSettingsAreRefusedWithTheirName) {
  struct Case {
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*spoil)(ads::Settings&);
    const char* name;
  };
  const Case cases[] = {
      {[](ads::Settings& s) { s.latency_seconds = -1; }, "latency_seconds"},
      {[](ads::Settings& s) { s.latency_seconds = std::nan(""); }, "latency_seconds"},
      {[](ads::Settings& s) { s.fill_probability = 1.5; }, "fill_probability"},
      {[](ads::Settings& s) { s.fill_probability = -0.1; }, "fill_probability"},
      {[](ads::Settings& s) { s.fill_probability = std::nan(""); }, "fill_probability"},
      {[](ads::Settings& s) { s.full_screen_seconds = 0; }, "full_screen_seconds"},
      {[](ads::Settings& s) { s.reward.amount = std::numeric_limits<double>::infinity(); },
       "reward.amount"},
  };
  ads::Sdk sdk;
  for (const Case& c : cases) {
    ads::Settings settings;
    c.spoil(settings);
    try {
      ads::Validate(settings);
      ADD_FAILURE() << "accepted bad " << c.name;
    } catch (const std::invalid_argument& error) {
      // The message must contain the name of the bad field, so that whoever set it can tell which
      // one was refused.
      EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << error.what();
    }
    // The constructor and Configure must refuse the same values as Validate, so neither way in
    // accepts bad settings.
    EXPECT_THROW(ads::Sdk{settings}, std::invalid_argument) << c.name;
    EXPECT_THROW(sdk.Configure(settings), std::invalid_argument) << c.name;
  }
  // Zero is allowed for latency and fill probability, while a full-screen time of zero is refused
  // above.
  ads::Settings edges;
  edges.latency_seconds = 0;
  edges.fill_probability = 0;
  EXPECT_NO_THROW(ads::Validate(edges));
}

}  // namespace
