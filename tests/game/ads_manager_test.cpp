// The advertising manager: start sequence, interstitial counter, banner handle, rewarded video.

#include "game/ads/ads_manager.h"

#include <gmock/gmock.h>

#include "platform/engine/core/errors.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using game::AdsManager;

// The 3 differs from the 0 that a start without a stored counter gives, so a test can tell which
// of the two won.
constexpr const char* kAdsScene =
    R"({"objects": [{"name": "Ads", "components": [{"type": "AdsManager", "numAds": 3}]}]})";

// An empty `stored` leaves the key out of the store. The length of `storedAfterEachCall` also sets
// how many calls the test makes.
struct CounterCase {
  const char* what;
  std::optional<int> stored;
  bool interstitialLoaded;
  std::vector<int> storedAfterEachCall;
  int shows;
};

class InterstitialCounter : public ::testing::TestWithParam<CounterCase> {};

TEST_P(InterstitialCounter, FollowsTheSignedRule) {
  const CounterCase& c = GetParam();
  Game game({{"S", kAdsScene}});
  // The counter must be in the store before Start, because the manager reads it there.
  if (c.stored) game.prefs().SetInt("ads", *c.stored);
  game.Start("S");
  // Filling comes after Start, since the interstitial to be filled is requested during the start.
  if (c.interstitialLoaded) game.sdk().Fill(ads::AdKind::kInterstitial);
  auto& manager = game.Get<AdsManager>("Ads");
  for (int expected : c.storedAfterEachCall) {
    manager.ShowInterestitial();
    // The fallback 99 is not an expected value in the table, so a key that was never written fails
    // the check.
    EXPECT_EQ(game.prefs().GetInt("ads", 99), expected);
    EXPECT_EQ(manager.numAds, expected);
  }
  const auto state = game.Ads();
  int shows = 0;
  // The manager builds new interstitials as it goes, so the shows are summed over all of them.
  for (const auto& i : state["interstitials"]) shows += i["shows"].get<int>();
  EXPECT_EQ(shows, c.shows);
}

// A show needs the counter to be at 5 or more before the call. From a missing key, five calls
// count up to 5 and the sixth shows and stores 0; from -2, the seventh call only reaches 5, so
// nothing is shown. At 5 with nothing loaded the counter stays put.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialCounter,
    ::testing::Values(
        CounterCase{"missing_key_sixth_call_shows", std::nullopt, true, {1, 2, 3, 4, 5, 0}, 1},
        CounterCase{"five_without_a_loaded_one_waits", 5, false, {5, 5, 5}, 0},
        CounterCase{"five_with_a_loaded_one_shows", 5, true, {0}, 1},
        CounterCase{"minus_two_counts_up", -2, true, {-1, 0, 1, 2, 3, 4, 5}, 0},
        CounterCase{"nine_behaves_as_five", 9, true, {0}, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// The counter waits at 5 while nothing is loaded, and each waiting call replaces the interstitial
// with a newly requested one.
TEST(AdsManager, AtFiveWithoutALoadedOneEachCallBuildsAFreshInterstitialUntilOneIsLoaded) {
  Game game({{"S", kAdsScene}});
  game.prefs().SetInt("ads", 5);
  game.Start("S");
  auto& manager = game.Get<AdsManager>("Ads");
  manager.ShowInterestitial();
  manager.ShowInterestitial();
  EXPECT_EQ(game.Ads()["interstitials"].size(), 3u);  // the start's, then one per call
  game.sdk().Fill(ads::AdKind::kInterstitial);
  manager.ShowInterestitial();
  EXPECT_EQ(game.prefs().GetInt("ads", 99), 0);
  const auto interstitials = game.Ads()["interstitials"];
  ASSERT_EQ(interstitials.size(), 4u);
  // Index 2 is the last one built before the fill, so it is the one the manager holds and shows.
  // Index 3 is requested by that same call.
  EXPECT_EQ(interstitials[2]["shows"], 1);
  EXPECT_TRUE(interstitials[3]["loading"].get<bool>());  // the fresh one after the show
  EXPECT_TRUE(game.engine().app().paused());             // the interstitial covers the screen
}

TEST(AdsManager, StartReadsTheCounterInitialisesAndRequestsOneOfEach) {
  Game game({{"S", kAdsScene}});
  // Set to something other than 60 so that the check below proves the start changes it.
  game.engine().app().SetTargetFrameRate(30);
  game.Start("S");
  auto& manager = game.Get<AdsManager>("Ads");
  EXPECT_EQ(manager.numAds, 0);  // the scene's 3 never takes effect
  EXPECT_EQ(game.engine().app().targetFrameRate(), 60);
  const auto state = game.Ads();
  EXPECT_EQ(state["initializations"], 1);
  EXPECT_EQ(state["appId"], "pub-0000000000000000~0000000001");
  EXPECT_EQ(state["interstitials"].size(), 1u);
  EXPECT_EQ(state["interstitials"][0]["unit"], "pub-0000000000000000/0000000002");
  EXPECT_EQ(state["rewarded"]["loads"], 1);
  // The manager's handle must refer to the SDK's own rewarded video object, not to a separate one.
  EXPECT_EQ(manager.mRewardedAd.shared(), game.sdk().RewardedVideo());
}

TEST(AdsManager, DestroyBannerReachesTheSameViewEveryTimeAndNothingBeforeARequest) {
  Game game({{"S", kAdsScene}});
  game.Start("S");
  auto& manager = game.Get<AdsManager>("Ads");
  // With no banner requested yet this call does nothing and does not throw, unlike the show calls
  // on empty handles.
  manager.DestroyBanner();
  EXPECT_TRUE(game.Ads()["banners"].empty());
  manager.RequestBanner();
  game.sdk().Fill(ads::AdKind::kBanner);
  EXPECT_TRUE(game.Ads()["banners"][0]["onScreen"].get<bool>());  // no show call needed
  // The manager keeps its handle after a destroy, so all three calls land on the same view and its
  // count reaches 3.
  for (int i = 0; i < 3; ++i) manager.DestroyBanner();
  const auto banner = game.Ads()["banners"][0];
  EXPECT_EQ(banner["destroyCalls"], 3);
  EXPECT_FALSE(banner["onScreen"].get<bool>());
  EXPECT_EQ(game.Ads()["banners"].size(), 1u);
}

// The second request overwrites the manager's handle without destroying the first view.
// DestroyBanner then reaches just the second, and the first stays on screen.
TEST(AdsManager, TwoBannerRequestsBuildTwoViewsAndLeaveTheFirstOnScreen) {
  Game game({{"S", kAdsScene}});
  game.Start("S");
  auto& manager = game.Get<AdsManager>("Ads");
  manager.RequestBanner();
  manager.RequestBanner();
  game.sdk().Fill(ads::AdKind::kBanner);
  manager.DestroyBanner();
  const auto banners = game.Ads()["banners"];
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_EQ(banners[0]["size"], "320x50");
  EXPECT_EQ(banners[0]["position"], "top");
  EXPECT_TRUE(banners[0]["onScreen"].get<bool>());
  EXPECT_EQ(banners[0]["destroyCalls"], 0);
  EXPECT_EQ(banners[1]["destroyCalls"], 1);
}

// The load count goes 1, 2, 3: one from the start, one from the call that finds nothing loaded,
// and one from the call that shows the video.
TEST(AdsManager, ShowVideoRewardedShowsOnlyALoadedVideoAndAlwaysAsksForTheNext) {
  Game game({{"S", kAdsScene}});
  game.Start("S");
  auto& manager = game.Get<AdsManager>("Ads");
  manager.ShowVideoRewarded();
  EXPECT_EQ(game.Ads()["rewarded"]["shows"], 0);
  EXPECT_EQ(game.Ads()["rewarded"]["loads"], 2);
  game.sdk().Fill(ads::AdKind::kRewardedVideo);
  manager.ShowVideoRewarded();
  EXPECT_EQ(game.Ads()["rewarded"]["shows"], 1);
  EXPECT_EQ(game.Ads()["rewarded"]["loads"], 3);
  EXPECT_TRUE(game.Ads()["rewarded"]["showing"].get<bool>());
}

TEST(AdsManager, EmptyHandlesStopTheOperationBeforeAnyStoreWrite) {
  // The object is inactive, so its start never replaces the scene's numAds. The 5 takes
  // ShowInterestitial to the point where it needs the interstitial handle.
  Game game({{"S", R"({"objects": [{"name": "Ads", "active": false,
    "components": [{"type": "AdsManager", "numAds": 5}]}]})"}});
  game.prefs().SetInt("ads", 5);
  game.Start("S");  // never started: no handles yet
  auto& manager = game.Get<AdsManager>("Ads");
  EXPECT_THROW(manager.ShowBanner(), engine::NullReferenceError);
  EXPECT_THROW(manager.ShowInterestitial(), engine::NullReferenceError);
  EXPECT_THROW(manager.ShowVideoRewarded(), engine::NullReferenceError);
  // The throw has to come before the counter is saved, so the store still holds the 5 written
  // above.
  EXPECT_EQ(game.prefs().GetInt("ads", 0), 5);
}

}  // namespace
}  // namespace gametest
