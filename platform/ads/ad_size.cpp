/*
 * Names a banner position for output: "top" for kTop, otherwise "bottom".
 */
#include "platform/ads/ad_size.h"

namespace ads {

std::string_view ToString(AdPosition position) {
  return position == AdPosition::kTop ? "top" : "bottom";
}

}  // namespace ads
