#pragma once
// A component that takes drags on its object's interface rectangle (the vehicle package's
// steering wheel and joystick). A pointer that goes down on it keeps dragging it, wherever it
// moves, until it comes up.

#include "platform/engine/core/math.h"
#include "platform/engine/ui/interface_layout.h"

namespace engine {

class DragHandler {
 public:
  /// The pointer is at `point` (screen pixels); `rect` is the object's rectangle now.
  virtual void OnDrag(const ScreenRect& rect, Vec2 point) = 0;
  /// The pointer came up, or the object left the screen.
  virtual void OnEndDrag() = 0;

 protected:
  ~DragHandler() = default;
};

}  // namespace engine
