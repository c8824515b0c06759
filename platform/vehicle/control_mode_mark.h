#pragma once
// Shows whether a control-mode button's mode is the current one: `mark` is active exactly while
// the global settings hold `mode`, from the component's start and at every frame after it.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/scene/scene_object.h"

namespace vehicle {

class ControlModeMark : public engine::Component {
 public:
  /// The mobile control mode of the button, 0..3 (0 touch buttons, 1 tilt, 2 steering wheel,
  /// 3 joystick).
  int mode = 0;
  /// The object that marks the button as the current mode; may be empty (nothing to show).
  engine::Ref<engine::SceneObject> mark;

  bool current() const;

  /// current.
  void DumpState(engine::Json& out) const override;

 protected:
  void OnStart() override { Show(); }
  void OnUpdate() override { Show(); }

 private:
  void Show();
};

}  // namespace vehicle
