#include "game/ads/ads_manager.h"

#include "game/play/game_controller.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/task_queue.h"

namespace game {

namespace {
// Interstitial policy: this many runs only count; the next one shows an interstitial.
constexpr int kRunsBeforeInterstitial = 5;

// The rewarded-video object the game's handler is subscribed to. The object lives for the whole
// process while managers come and go with their scenes, so one subscription serves them all: a
// later manager's start finds it made, and a report reaches the handler once. Main loop only.
std::weak_ptr<ads::RewardedVideoAd> g_subscribed;

void SubscribeOnce(const std::shared_ptr<ads::RewardedVideoAd>& video) {
  if (g_subscribed.lock() == video) return;
  video->AddRewardHandler(&AdsManager::HandleRewardBasedVideoRewarded);
  g_subscribed = video;
}
}  // namespace

AdsManager::AdsManager()
    : bannerUnitId(FINISHLINE_AD_BANNER_UNIT),
      interstitialUnitId(FINISHLINE_AD_INTERSTITIAL_UNIT),
      rewardedUnitId(FINISHLINE_AD_REWARDED_UNIT),
      appId(FINISHLINE_AD_APP_ID) {}

void AdsManager::OnCreate() {
  engine::App().SetTargetFrameRate(60);
}

void AdsManager::OnStart() {
  numAds = engine::Prefs::GetInt("ads", 0);
  ads::Sdk::Process().Initialize(appId);
  mRewardedAd = ads::Sdk::Process().RewardedVideo();
  SubscribeOnce(mRewardedAd.shared());
  RequestInterstitial();
  RequestRewardBasedVideo();
}

void AdsManager::RequestBanner() {
  mBannerAd =
      ads::Sdk::Process().CreateBanner(bannerUnitId, ads::kBannerSize, ads::AdPosition::kTop);
  mBannerAd->Load(ads::AdRequest::Builder().Build());
}

void AdsManager::ShowBanner() {
  mBannerAd->Show();
}

void AdsManager::HideBanner() {
  mBannerAd->Hide();
}

void AdsManager::DestroyBanner() {
  if (mBannerAd) mBannerAd->Destroy();
}

void AdsManager::RequestInterstitial() {
  mInterestitialAd = ads::Sdk::Process().CreateInterstitial(interstitialUnitId);
  mInterestitialAd->Load(ads::AdRequest::Builder().Build());
}

void AdsManager::ShowInterestitial() {
  if (numAds < kRunsBeforeInterstitial) {
    numAds += 1;
    engine::Prefs::SetInt("ads", numAds);
    return;
  }
  if (mInterestitialAd->IsLoaded()) {
    mInterestitialAd->Show();
    RequestInterstitial();
    numAds = 0;
    engine::Prefs::SetInt("ads", 0);
  } else {
    RequestInterstitial();
  }
}

void AdsManager::RequestRewardBasedVideo() {
  mRewardedAd = ads::Sdk::Process().RewardedVideo();
  mRewardedAd->Load(ads::AdRequest::Builder().Build(), rewardedUnitId);
}

void AdsManager::ShowVideoRewarded() {
  if (mRewardedAd->IsLoaded()) mRewardedAd->Show();
  RequestRewardBasedVideo();
}

void AdsManager::HandleRewardBasedVideoRewarded(ads::RewardedVideoAd& /*sender*/,
                                                const ads::Reward& /*reward*/) {
  // Neither the type nor the amount matters: every report opens the next level.
  engine::TaskQueue::MainLoop().Post([] { GameController::Instance()->GoNextLevelADS(); });
}

}  // namespace game
