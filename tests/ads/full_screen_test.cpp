// Interstitials and the rewarded video: loads, shows that cover the screen, closes and rewards.

#include <gtest/gtest.h>

#include "platform/ads/sdk.h"
#include "tests/ads/event_log.h"

namespace {

using ads_test::kInterstitialUnit;
using ads_test::kRewardedUnit;
using ads_test::Request;
using Events = std::vector<std::string>;

// Follows full-screen ads from load to show to close, checking both the state snapshot and the
// exact order of logged events. The fixture uses manual mode, so Fill, DeliverReward and
// CloseFullScreenAd stand for the network and the player. The AutoModeFullScreenTest cases build
// their own SDK and let AdvanceClock finish loads and shows instead. Interstitials and the
// rewarded video share one screen, so only one of them can cover it at a time.
class FullScreenTest : public ::testing::Test {
 protected:
  /// A rewarded video loaded and ready, with its load events taken.
  void LoadVideo() {
    video_->Load(Request(), kRewardedUnit);
    ASSERT_EQ(sdk_.Fill(ads::AdKind::kRewardedVideo), 1);
    // Drops the events so far, so a test that compares the log sees only what happens after the
    // load.
    log_.Take();
  }
  nlohmann::json Video() const { return sdk_.State()["rewarded"]; }

  // Declared first because log_ and video_ are both initialised from it.
  ads::Sdk sdk_{ads_test::ManualSettings()};
  ads_test::EventLog log_{sdk_};
  std::shared_ptr<ads::RewardedVideoAd> video_ = sdk_.RewardedVideo();
};

TEST_F(FullScreenTest, TheRewardedVideoIsTheSameObjectAtEveryAccess) {
  ASSERT_NE(video_, nullptr);
  EXPECT_EQ(sdk_.RewardedVideo(), video_);
  // Comparing addresses shows that Process() returns one and the same SDK at each call.
  EXPECT_EQ(&ads::Sdk::Process(), &ads::Sdk::Process());
  EXPECT_EQ(ads::Sdk::Process().RewardedVideo(), ads::Sdk::Process().RewardedVideo());
  EXPECT_NE(ads::Sdk::Process().RewardedVideo(), video_);  // a test's SDK is its own
}

TEST_F(FullScreenTest, InitialisationIsAcceptedAgainAndCounted) {
  EXPECT_EQ(sdk_.State()["initializations"], 0);
  EXPECT_TRUE(sdk_.State()["appId"].is_null());
  // Loads may come before the first initialisation.
  video_->Load(Request(), kRewardedUnit);
  for (int i = 0; i < 3; ++i) sdk_.Initialize(ads_test::kAppId);
  EXPECT_EQ(sdk_.State()["initializations"], 3);
  EXPECT_EQ(sdk_.State()["appId"], ads_test::kAppId);
  EXPECT_THROW(sdk_.Initialize(""), std::invalid_argument);
}

TEST_F(FullScreenTest, AnInterstitialCoversTheScreenUntilClosed) {
  auto interstitial = sdk_.CreateInterstitial(kInterstitialUnit);
  interstitial->Load(Request());
  EXPECT_FALSE(interstitial->IsLoaded());
  sdk_.Fill(ads::AdKind::kInterstitial);
  EXPECT_TRUE(interstitial->IsLoaded());

  interstitial->Show();
  EXPECT_FALSE(interstitial->IsLoaded());  // an ad is shown once
  auto state = sdk_.State();
  EXPECT_TRUE(state["covered"]);
  // The whole object is compared, so a field added to or removed from the snapshot fails here too.
  EXPECT_EQ(state["interstitials"][0], (nlohmann::json{{"unit", kInterstitialUnit},
                                                       {"loads", 1},
                                                       {"loading", false},
                                                       {"loaded", false},
                                                       {"showing", true},
                                                       {"shows", 1}}));

  EXPECT_TRUE(sdk_.CloseFullScreenAd());
  EXPECT_FALSE(sdk_.State()["covered"]);
  EXPECT_FALSE(sdk_.State()["interstitials"][0]["showing"]);
  // On showing and on closing alike, the trace line comes before the cover callback.
  EXPECT_EQ(
      log_.Take(),
      (Events{"trace: ad loaded: interstitial " + std::string(kInterstitialUnit),
              "trace: ad shown: interstitial " + std::string(kInterstitialUnit), "cover: true",
              "trace: ad closed: interstitial " + std::string(kInterstitialUnit), "cover: false"}));
  EXPECT_FALSE(sdk_.CloseFullScreenAd());  // nothing left to close
}

TEST_F(FullScreenTest, ShowDoesNothingWithoutALoadedAd) {
  auto interstitial = sdk_.CreateInterstitial(kInterstitialUnit);
  interstitial->Load(Request());
  sdk_.NoFill(ads::AdKind::kInterstitial);
  interstitial->Show();
  // Unlike the interstitial, whose load failed, the video was never asked to load; both shows must
  // be ignored.
  video_->Show();
  EXPECT_FALSE(sdk_.State()["covered"]);
  EXPECT_EQ(sdk_.State()["interstitials"][0]["shows"], 0);
  EXPECT_EQ(Video()["shows"], 0);
  // The failed load is the only entry: an ignored show writes no trace and calls no cover handler.
  EXPECT_EQ(log_.Take(),
            (Events{"trace: ad not filled: interstitial " + std::string(kInterstitialUnit)}));
}

TEST_F(FullScreenTest, OneFullScreenAdAtATime) {
  auto interstitial = sdk_.CreateInterstitial(kInterstitialUnit);
  interstitial->Load(Request());
  sdk_.Fill(ads::AdKind::kInterstitial);
  LoadVideo();
  interstitial->Show();
  // A refused show does not use up the ad. The video stays loaded, and the same ad can be shown
  // once the interstitial closes.
  video_->Show();  // the interstitial still covers the screen
  EXPECT_TRUE(video_->IsLoaded());
  EXPECT_FALSE(Video()["showing"]);
  sdk_.CloseFullScreenAd();
  video_->Show();
  EXPECT_TRUE(Video()["showing"]);
}

TEST_F(FullScreenTest, ALoadAskedWhileAVideoShowsLeavesItAlone) {
  LoadVideo();
  video_->Show();
  video_->Load(Request(), kRewardedUnit);  // the manager asks for the next one at once
  EXPECT_TRUE(Video()["showing"]);
  EXPECT_TRUE(Video()["loading"]);
  EXPECT_TRUE(sdk_.State()["covered"]);

  // Loaded and showing are separate states: the next ad becomes ready while the current one still
  // covers the screen.
  sdk_.Fill(ads::AdKind::kRewardedVideo);
  EXPECT_TRUE(video_->IsLoaded());
  EXPECT_TRUE(Video()["showing"]);
  EXPECT_TRUE(sdk_.State()["covered"]);

  sdk_.DeliverReward();
  sdk_.CloseFullScreenAd();
  // The two loads are the one in LoadVideo and the one asked during the show. loaded stays true
  // after the close because the second ad has not been shown yet, while shows and rewards count
  // only the first.
  EXPECT_EQ(Video(), (nlohmann::json{{"unit", kRewardedUnit},
                                     {"loads", 2},
                                     {"loading", false},
                                     {"loaded", true},
                                     {"showing", false},
                                     {"shows", 1},
                                     {"rewards", 1}}));
}

TEST_F(FullScreenTest, ALoadAskedWhileLoadedOrLoadingIsCountedOnly) {
  video_->Load(Request(), kRewardedUnit);
  video_->Load(Request(), kRewardedUnit);
  EXPECT_EQ(sdk_.Fill(ads::AdKind::kRewardedVideo), 1);
  // The ad is already loaded here, so the call raises the count to 3 but leaves nothing for the
  // second Fill.
  video_->Load(Request(), kRewardedUnit);
  EXPECT_EQ(sdk_.Fill(ads::AdKind::kRewardedVideo), 0);
  EXPECT_TRUE(video_->IsLoaded());
  EXPECT_EQ(Video()["loads"], 3);
  EXPECT_THROW(video_->Load(Request(), ""), std::invalid_argument);
}

TEST_F(FullScreenTest, AVideoClosedBeforeItsEndPaysNothing) {
  LoadVideo();
  video_->Show();
  sdk_.CloseFullScreenAd();
  EXPECT_EQ(Video()["rewards"], 0);
  const std::string video_name = "rewarded " + std::string(kRewardedUnit);
  // The list starts at the show because LoadVideo took the load event, and no reward entry stands
  // between showing and closing.
  EXPECT_EQ(log_.Take(), (Events{"trace: ad shown: " + video_name, "cover: true",
                                 "trace: ad closed: " + video_name, "cover: false"}));
}

TEST(AutoModeFullScreenTest, AVideoPlayedToItsEndPaysThenCloses) {
  ads::Settings settings;
  settings.latency_seconds = 1.0;
  settings.full_screen_seconds = 5.0;
  settings.reward = {"coins", 10};
  ads::Sdk sdk(settings);
  ads_test::EventLog log(sdk);
  auto video = sdk.RewardedVideo();

  video->Load(Request(), kRewardedUnit);
  // Two steps of 0.5 add up to exactly 1.0 in binary floating point, so the second lands right on
  // the latency and shows that a load is due at that moment, not after it.
  sdk.AdvanceClock(0.5);
  EXPECT_FALSE(video->IsLoaded());
  sdk.AdvanceClock(0.5);
  EXPECT_TRUE(video->IsLoaded());

  video->Show();
  // Shown at clock 1.0, the video ends at 6.0. This step reaches 5.5, so it still covers the
  // screen and has paid nothing; the next 0.5 lands on the end.
  sdk.AdvanceClock(4.5);
  EXPECT_TRUE(sdk.State()["covered"]);
  EXPECT_EQ(sdk.State()["rewarded"]["rewards"], 0);
  sdk.AdvanceClock(0.5);
  EXPECT_FALSE(sdk.State()["covered"]);
  EXPECT_EQ(sdk.State()["rewarded"]["rewards"], 1);
  const std::string video_name = "rewarded " + std::string(kRewardedUnit);
  // The reward is paid while the video still covers the screen; the close and the uncovering come
  // after it.
  EXPECT_EQ(log.Take(), (Events{"trace: ad loaded: " + video_name, "trace: ad shown: " + video_name,
                                "cover: true", "trace: reward: coins 10", "reward: coins 10",
                                "trace: ad closed: " + video_name, "cover: false"}));
}

TEST(AutoModeFullScreenTest, ARewardReportedDuringTheVideoIsNotPaidAgainAtItsEnd) {
  const ads::Settings settings;
  ads::Sdk sdk(settings);
  auto video = sdk.RewardedVideo();
  video->Load(Request(), kRewardedUnit);
  sdk.AdvanceClock(settings.latency_seconds);
  video->Show();
  sdk.DeliverReward();
  // Long enough to pass the default full-screen time, as the covered check confirms. The end of
  // the video must then find its reward already paid and leave the count at 1.
  sdk.AdvanceClock(10.0);
  EXPECT_FALSE(sdk.State()["covered"]);
  EXPECT_EQ(sdk.State()["rewarded"]["rewards"], 1);
}

TEST(AutoModeFullScreenTest, AnInterstitialClosesByItselfAndPaysNothing) {
  ads::Settings settings;
  settings.full_screen_seconds = 2.0;
  ads::Sdk sdk(settings);
  ads_test::EventLog log(sdk);
  auto interstitial = sdk.CreateInterstitial(kInterstitialUnit);
  interstitial->Load(Request());
  sdk.AdvanceClock(settings.latency_seconds);
  interstitial->Show();
  // Advances by exactly the configured show time, which is enough to end the show.
  sdk.AdvanceClock(2.0);
  EXPECT_FALSE(sdk.State()["covered"]);
  EXPECT_EQ(sdk.State()["rewarded"]["rewards"], 0);
  EXPECT_EQ(log.Take().back(), "cover: false");
}

}  // namespace
