#pragma once
// A banner view: a strip ad at an edge of the screen.

#include <memory>

#include "platform/ads/ad_record.h"
#include "platform/ads/ad_request.h"

namespace ads {

namespace detail {
class Core;
}

/// Built by Sdk::CreateBanner; the caller owns it through the shared_ptr it gets, and the SDK keeps
/// its record for the state dump. Once a load fills, the banner is on screen at its position
/// without a Show call, unless Hide was called. Destroy takes it off the screen for good: after
/// that every call only counts further destroys. Use it from the main loop (or from an SDK
/// callback); no call waits on the SDK thread. Once its SDK is destroyed, every call does nothing.
class BannerView {
 public:
  /// Asks the network for an ad. A load asked while one is pending or an ad is loaded, or after
  /// Destroy, is counted and changes nothing.
  void Load(const AdRequest& request);
  /// Puts the banner on screen when it has an ad (and as soon as it gets one).
  void Show();
  /// Takes the banner off the screen until Show.
  void Hide();
  /// Takes the banner off the screen for good and drops its ad and its pending load. Counted every
  /// time; a destroyed banner view is left as it is.
  void Destroy();

 private:
  friend class detail::Core;
  BannerView(std::weak_ptr<detail::Core> core, std::shared_ptr<detail::AdRecord> record);

  std::weak_ptr<detail::Core> core_;
  std::shared_ptr<detail::AdRecord> record_;
};

}  // namespace ads
