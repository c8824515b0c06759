#include "game/register.h"

#include "game/ads/ads_manager.h"
#include "game/progression/loading_bar_script.h"
#include "game/progression/next_level.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register<AdsManager>("AdsManager")
      .Field("numAds", &AdsManager::numAds)
      .Method("RequestBanner", &AdsManager::RequestBanner)
      .Method("ShowBanner", &AdsManager::ShowBanner)
      .Method("HideBanner", &AdsManager::HideBanner)
      .Method("DestroyBanner", &AdsManager::DestroyBanner)
      .Method("RequestInterstitial", &AdsManager::RequestInterstitial)
      .Method("ShowInterestitial", &AdsManager::ShowInterestitial)
      .Method("RequestRewardBasedVideo", &AdsManager::RequestRewardBasedVideo)
      .Method("ShowVideoRewarded", &AdsManager::ShowVideoRewarded);
  registry.Register<LoadingBarScript>("LoadingBarScript")
      .Field("LoadingSceneName", &LoadingBarScript::LoadingSceneName)
      .Field("loadingText", &LoadingBarScript::loadingText)
      .Field("sliderBar", &LoadingBarScript::sliderBar)
      .Field("panelLoading", &LoadingBarScript::panelLoading)
      .Method("MudarCena", &LoadingBarScript::MudarCena);
  registry.Register<NextLevel>("NextLevel")
      .Field("nomeLevel", &NextLevel::nomeLevel)
      .Field("currentLevel", &NextLevel::currentLevel)
      .Field("nextLevel", &NextLevel::nextLevel)
      .Field("nextLevelName", &NextLevel::nextLevelName)
      .Method("ReleaseNextLevel", &NextLevel::ReleaseNextLevel)
      .Method("ReleaseNextLevelAds", &NextLevel::ReleaseNextLevelAds);
}

}  // namespace game
