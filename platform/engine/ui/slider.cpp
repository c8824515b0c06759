/*
 * Clamps written values; std::clamp needs minValue to be no greater than maxValue.
 */
#include "platform/engine/ui/slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float v) {
  value = std::clamp(v, minValue, maxValue);
}

}  // namespace engine
