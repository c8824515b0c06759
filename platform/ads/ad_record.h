#pragma once
// Internal: the SDK's record of one ad object, shared by the object's handle and the SDK core.

#include <atomic>
#include <string>
#include <utility>

#include "platform/ads/ad_kind.h"
#include "platform/ads/ad_size.h"

namespace ads::detail {

/// One banner view, interstitial or the rewarded-video object. The handle and the core share it
/// (std::shared_ptr), so the state dump keeps every ad ever built, and a handle that outlives its
/// SDK still answers its loaded test.
struct AdRecord {
  AdRecord(AdKind kind, std::string unit) : kind(kind), unit(std::move(unit)) {}

  const AdKind kind;

  /// An ad is ready to show (a banner: has an ad to display). Written only under the core's
  /// mutex; read without it by the loaded tests, which the game asks every frame and which must
  /// never wait.
  std::atomic<bool> loaded{false};

  // Everything below is guarded by the core's mutex.

  /// The unit identifier; the rewarded video's is the one its last load named.
  std::string unit;
  int loads = 0;  // load calls, including those that changed nothing
  bool loading = false;
  bool showing = false;  // a full-screen ad on screen now
  int shows = 0;

  // Banner views only.
  AdSize size;
  AdPosition position = AdPosition::kTop;
  bool hidden = false;  // Hide was the last of Show/Hide
  bool on_screen = false;
  bool destroyed = false;
  int destroy_calls = 0;

  // The rewarded video only.
  int rewards = 0;
  bool rewarded_this_show = false;  // a reward came while it showed: its end pays no second one
};

}  // namespace ads::detail
