#pragma once
// The package's on-screen driving controls: what the player's fingers give a car in the mobile
// control mode the global settings hold.
//
// In scene data the touch buttons are engine Buttons whose press and release events are bound
// to this component's methods (GasDown on the gas button's press, GasUp on its release, and so
// on), so the controls know what is held without polling the buttons. The steering wheel and the
// joystick take a drag through Drag and EndDrag; the tilt comes from DrivingInput's tilt.

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/vehicle/global_settings.h"

namespace vehicle {

/// Throttle and brake 0..1, steering -1 (left) .. +1 (right).
struct Pedals {
  float throttle = 0;
  float brake = 0;
  float steer = 0;
};

class MobileControls : public engine::Component {
 public:
  /// The object that shows each mode's controls, by mode number (0 touch buttons, 1 tilt,
  /// 2 steering wheel, 3 joystick); the current mode's is active, the others inactive. Entries
  /// may be missing or null (nothing to show for that mode).
  std::vector<engine::Ref<engine::SceneObject>> modeObjects;

  // Touch buttons, bound to the buttons' press and release events. Gas and brake also serve in
  // the tilt and steering-wheel modes; left and right only in the touch-button mode.
  void GasDown() { gas_ = true; }
  void GasUp() { gas_ = false; }
  void BrakeDown() { brake_ = true; }
  void BrakeUp() { brake_ = false; }
  void LeftDown() { left_ = true; }
  void LeftUp() { left_ = false; }
  void RightDown() { right_ = true; }
  void RightUp() { right_ = false; }

  /// A finger on the steering wheel or the joystick, as its offset from the control's centre in
  /// units of the control's radius (x right, y up), each limited to -1..1. The wheel steers by x;
  /// the stick steers by x and gives gas for y > 0, brake for y < 0.
  void Drag(float x, float y);
  /// The finger left: the wheel and the stick are back in the centre.
  void EndDrag();

  /// What the controls give now, in the current mode.
  Pedals Read() const;
  MobileControlMode shownMode() const { return shown_; }

  /// mode, gas, brake, left, right and the drag.
  void DumpState(engine::Json& out) const override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Show(MobileControlMode mode);

  bool gas_ = false, brake_ = false, left_ = false, right_ = false;
  bool dragging_ = false;
  float dragX_ = 0, dragY_ = 0;
  MobileControlMode shown_ = MobileControlMode::TouchButtons;
  bool shownOnce_ = false;
};

}  // namespace vehicle
