#pragma once
// The advertising manager: starts the ads SDK, keeps the interstitial frequency counter in the
// preference store, holds the banner, interstitial and rewarded-video handles.

#include <string>

#include "game/common/scene_singleton.h"
#include "platform/ads/sdk.h"
#include "platform/engine/core/component.h"

namespace game {

class AdsManager : public engine::Component, public SceneSingleton<AdsManager> {
 public:
  AdsManager();

  /// The interstitial counter; mirror of the preference "ads", read back at every start.
  int numAds = 0;
  engine::SharedRef<ads::InterstitialAd> mInterestitialAd;
  engine::SharedRef<ads::RewardedVideoAd> mRewardedAd;

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestInterstitial();
  void ShowInterestitial();
  void RequestRewardBasedVideo();
  void ShowVideoRewarded();

  /// The reward event's handler. It runs on the SDK's thread, uses nothing of any manager and
  /// only hands the reward to the main loop, where the current level controller opens the next
  /// level. One report opens one level, however many managers have started in the process.
  static void HandleRewardBasedVideoRewarded(ads::RewardedVideoAd& sender,
                                             const ads::Reward& reward);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  std::string appId;
  engine::SharedRef<ads::BannerView> mBannerAd;
};

}  // namespace game
