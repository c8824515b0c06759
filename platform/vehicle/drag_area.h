#pragma once
// Where a finger drags the steering wheel or the joystick of the on-screen controls: on the
// interface object of the wheel (or the stick), the finger's offset from the rectangle's centre,
// in units of the largest circle that fits in it, goes to its MobileControls' Drag.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/drag_handler.h"
#include "platform/vehicle/mobile_controls.h"

namespace vehicle {

class DragArea : public engine::Component, public engine::DragHandler {
 public:
  /// The controls the drag steers.
  engine::Ref<MobileControls> controls;

  /// Screen y grows downwards; the controls' y grows upwards.
  void OnDrag(const engine::ScreenRect& rect, engine::Vec2 point) override;
  void OnEndDrag() override;
};

}  // namespace vehicle
