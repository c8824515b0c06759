#pragma once
// Where a banner view sits and how big it is.

#include <string_view>

namespace ads {

/// A banner's size in density-independent pixels.
struct AdSize {
  int width = 0;
  int height = 0;
};

/// The standard banner: 320 by 50.
inline constexpr AdSize kBannerSize{320, 50};

/// The screen edge a banner view is anchored to.
enum class AdPosition { kTop, kBottom };

/// "top" or "bottom".
std::string_view ToString(AdPosition position);

}  // namespace ads
