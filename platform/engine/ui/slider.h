#pragma once
// An interface bar whose value stays within [minValue, maxValue].

#include "platform/engine/core/component.h"

namespace engine {

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  /// Read freely; write through SetValue, which keeps it in range.
  float value = 0;
  void SetValue(float v);
};

}  // namespace engine
