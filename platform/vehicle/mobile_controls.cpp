/*
 * Keeps button and drag events as held state, which Read turns into pedals whenever it is asked.
 * Read goes by the global mode itself, while Show follows that mode from OnStart and OnUpdate,
 * switches the mode objects and drops held input on a change.
 */
#include "platform/vehicle/mobile_controls.h"

#include <algorithm>

#include "platform/vehicle/driving_input.h"

namespace vehicle {

void MobileControls::Drag(float x, float y) {
  dragging_ = true;
  dragX_ = std::clamp(x, -1.0f, 1.0f);
  dragY_ = std::clamp(y, -1.0f, 1.0f);
}

void MobileControls::EndDrag() {
  dragging_ = false;
  dragX_ = dragY_ = 0;
}

Pedals MobileControls::Read() const {
  Pedals p;
  const MobileControlMode mode = GlobalSettings::Get().mobileControlMode;
  if (mode != MobileControlMode::Joystick) {
    p.throttle = gas_ ? 1.0f : 0.0f;
    p.brake = brake_ ? 1.0f : 0.0f;
  }
  switch (mode) {
    case MobileControlMode::TouchButtons:
      // Left and right held together cancel out: 1 - 1 = 0.
      p.steer = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
      break;
    case MobileControlMode::Tilt:
      p.steer = DrivingInput::Get(DrivingInput::Kind::Tilt);
      break;
    case MobileControlMode::SteeringWheel:
      p.steer = dragX_;
      break;
    case MobileControlMode::Joystick:
      p.steer = dragX_;
      // Both pedals come from one axis, so they exclude each other: y = -0.4 gives throttle 0 and
      // brake 0.4.
      p.throttle = std::max(dragY_, 0.0f);
      p.brake = std::max(-dragY_, 0.0f);
      break;
  }
  return p;
}

void MobileControls::OnStart() {
  Show(GlobalSettings::Get().mobileControlMode);
}

void MobileControls::OnUpdate() {
  const MobileControlMode mode = GlobalSettings::Get().mobileControlMode;
  if (mode != shown_) Show(mode);
}

void MobileControls::Show(MobileControlMode mode) {
  // shown_ has a value before anything was shown, so without shownOnce_ a start in another mode
  // would count as a change and drop input already held.
  if (shownOnce_ && mode != shown_) {
    // The old mode's buttons are hidden before their release could come: nothing stays held.
    gas_ = brake_ = left_ = right_ = false;
    EndDrag();
  }
  shown_ = mode;
  shownOnce_ = true;
  for (size_t i = 0; i < modeObjects.size(); ++i)
    if (modeObjects[i]) modeObjects[i]->SetActive(static_cast<int>(i) == static_cast<int>(mode));
}

void MobileControls::DumpState(engine::Json& out) const {
  out["mode"] = static_cast<int>(shown_);
  out["gas"] = gas_;
  out["brake"] = brake_;
  out["left"] = left_;
  out["right"] = right_;
  out["drag"] = dragging_ ? engine::Json::array({dragX_, dragY_}) : engine::Json(nullptr);
}

}  // namespace vehicle
