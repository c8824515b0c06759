#pragma once
// An interstitial: a full-screen ad shown between runs.

#include <atomic>
#include <memory>

#include "platform/ads/ad_record.h"
#include "platform/ads/ad_request.h"

namespace ads {

namespace detail {
class Core;
}

/// Built by Sdk::CreateInterstitial; the caller owns it through the shared_ptr it gets, and the SDK
/// keeps its record for the state dump. A shown interstitial covers the screen until it closes
/// (after the full-screen time in auto mode; on Sdk::CloseFullScreenAd in manual mode) and is no
/// longer loaded; it may load again. Use it from the main loop (or from an SDK callback). Once its
/// SDK is destroyed, every call does nothing and the loaded test keeps its last answer.
class InterstitialAd {
 public:
  /// Asks the network for an ad. A load asked while one is pending or an ad is loaded is counted
  /// and changes nothing.
  void Load(const AdRequest& request);

  /// True when the interstitial can be shown at once. Answers from state, without a lock, and
  /// never waits on the SDK thread. Any thread.
  bool IsLoaded() const noexcept { return record_->loaded.load(std::memory_order_acquire); }

  /// Covers the screen with the loaded ad, and returns once the cover handler has been told. Does
  /// nothing when no ad is loaded or another full-screen ad is showing. Waits for the SDK thread.
  void Show();

 private:
  friend class detail::Core;
  InterstitialAd(std::weak_ptr<detail::Core> core, std::shared_ptr<detail::AdRecord> record);

  std::weak_ptr<detail::Core> core_;
  std::shared_ptr<detail::AdRecord> record_;
};

}  // namespace ads
