#pragma once
// What the SDK shows on the screen now, for its host's renderer: the SDK draws its own views,
// above the game.

#include <optional>
#include <vector>

#include "platform/ads/ad_kind.h"
#include "platform/ads/ad_size.h"

namespace ads {

struct ScreenViews {
  struct Banner {
    AdPosition position;
    AdSize size;
  };
  /// The banners on screen, in order of creation.
  std::vector<Banner> banners;
  /// The full-screen ad shown (an interstitial or the rewarded video), if any.
  std::optional<AdKind> fullScreen;
  /// Seconds of the SDK's clock until the full-screen ad ends by itself; nothing in manual mode.
  std::optional<double> secondsLeft;
  /// Seconds it has been shown so far.
  double secondsShown = 0;
};

}  // namespace ads
