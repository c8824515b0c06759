/*
 * Forwards each interstitial call to the shared core with this handle's record; `lock()` keeps the
 * core alive until the call returns, and yields null once it is gone.
 */
#include "platform/ads/interstitial_ad.h"

#include <utility>

#include "platform/ads/sdk_core.h"

namespace ads {

InterstitialAd::InterstitialAd(std::weak_ptr<detail::Core> core,
                               std::shared_ptr<detail::AdRecord> record)
    : core_(std::move(core)), record_(std::move(record)) {}

void InterstitialAd::Load(const AdRequest& /*request*/) {
  if (auto core = core_.lock()) core->Load(*record_);
}

void InterstitialAd::Show() {
  if (auto core = core_.lock()) core->ShowFullScreen(*record_);
}

}  // namespace ads
