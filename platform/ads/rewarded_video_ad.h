#pragma once
// The process-wide rewarded video: a full-screen video that pays a reward when watched to its end.

#include <atomic>
#include <memory>
#include <string_view>

#include "platform/ads/ad_record.h"
#include "platform/ads/ad_request.h"
#include "platform/ads/callbacks.h"

namespace ads {

namespace detail {
class Core;
}

/// The one rewarded-video object of an SDK, built with it: Sdk::RewardedVideo() hands out the same
/// object every time, and it lives at least as long as its SDK. A shown video covers the screen;
/// when it plays to its end (after the full-screen time in auto mode) the SDK thread raises the
/// reward event, then the video closes. A video the player closes early pays nothing. Use it from
/// the main loop (or from an SDK callback). Once its SDK is destroyed, every call does nothing.
class RewardedVideoAd {
 public:
  /// Asks the network for a video of `unit_id` (not empty, else std::invalid_argument). May be
  /// asked while a video is loaded, loading or showing: a load asked while one is pending or a
  /// video is loaded is counted and changes nothing; one asked while a video shows loads the next
  /// video and leaves the one on screen alone.
  void Load(const AdRequest& request, std::string_view unit_id);

  /// True when a video can be shown at once. Answers from state, without a lock, and never waits
  /// on the SDK thread: the game asks it every frame. Any thread.
  bool IsLoaded() const noexcept { return record_->loaded.load(std::memory_order_acquire); }

  /// Covers the screen with the loaded video, and returns once the cover handler has been told.
  /// Does nothing when no video is loaded or another full-screen ad is showing. Waits for the SDK
  /// thread.
  void Show();

  /// Adds a handler to the reward event; handlers run in the order added, on the SDK thread. Safe
  /// from the main loop while the SDK thread raises events: a handler added during a report runs
  /// from the next report on. Nothing removes a handler; it lives as long as the SDK. Throws
  /// std::invalid_argument for an empty handler.
  void AddRewardHandler(RewardHandler handler);

 private:
  friend class detail::Core;
  RewardedVideoAd(std::weak_ptr<detail::Core> core, std::shared_ptr<detail::AdRecord> record);

  std::weak_ptr<detail::Core> core_;
  std::shared_ptr<detail::AdRecord> record_;
};

}  // namespace ads
