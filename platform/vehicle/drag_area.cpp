/*
 * Turns a finger position into an offset from the rectangle's centre, measured in radii, and hands
 * it to the controls.
 */
#include "platform/vehicle/drag_area.h"

#include <algorithm>

namespace vehicle {

void DragArea::OnDrag(const engine::ScreenRect& rect, engine::Vec2 point) {
  // Half the shorter side: 200 x 100 gives 50. The floor of 1 keeps an empty rectangle from
  // dividing by zero.
  const float radius = std::max(std::min(rect.width, rect.height) / 2, 1.0f);
  const engine::Vec2 centre = rect.Center();
  controls->Drag((point.x - centre.x) / radius, (centre.y - point.y) / radius);
}

void DragArea::OnEndDrag() {
  controls->EndDrag();
}

}  // namespace vehicle
