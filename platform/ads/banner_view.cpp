/*
 * Forwards each call to the SDK core along with this view's record. Locking the weak pointer makes
 * a temporary owner, so the core cannot be destroyed halfway through a call.
 */
#include "platform/ads/banner_view.h"

#include <utility>

#include "platform/ads/sdk_core.h"

namespace ads {

BannerView::BannerView(std::weak_ptr<detail::Core> core, std::shared_ptr<detail::AdRecord> record)
    : core_(std::move(core)), record_(std::move(record)) {}

void BannerView::Load(const AdRequest& /*request*/) {
  if (auto core = core_.lock()) core->Load(*record_);
}

void BannerView::Show() {
  if (auto core = core_.lock()) core->ShowBanner(*record_);
}

void BannerView::Hide() {
  if (auto core = core_.lock()) core->HideBanner(*record_);
}

void BannerView::Destroy() {
  if (auto core = core_.lock()) core->DestroyBanner(*record_);
}

}  // namespace ads
