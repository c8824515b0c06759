#pragma once
// An interface text label, drawn inside its object's rectangle.

#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"

namespace engine {

/// Where the text sits in its rectangle: horizontally and vertically.
enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

class Text : public Component {
 public:
  std::string text;
  /// The line height in reference pixels (scaled with the canvas). Typically 24-48.
  float fontSize = 32;
  Color color{1, 1, 1, 1};
  TextAlignment alignment = TextAlignment::Center;
};

}  // namespace engine
