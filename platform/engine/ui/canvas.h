#pragma once
// The root of an interface: its object covers the whole screen, and everything below it is laid
// out in reference pixels (see Layout) scaled to the screen.

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"

namespace engine {

/// How a canvas turns reference pixels into screen pixels.
enum class CanvasScale {
  /// The largest scale at which the reference resolution fits on the screen: nothing laid out
  /// for the reference is cut off, and a screen of another aspect gives the extra room to the
  /// anchors (a phone's wide screen widens the canvas).
  Fit,
  /// The screen's width is the reference width (the canvas's height follows the aspect).
  Width,
  /// The screen's height is the reference height (the canvas's width follows the aspect).
  Height,
};

class Canvas : public Component {
 public:
  /// The screen size, in pixels, the interface was laid out for.
  Vec2 referenceResolution{1280, 720};
  CanvasScale scaleMode = CanvasScale::Fit;
};

}  // namespace engine
