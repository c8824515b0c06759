#pragma once
// The options screen: the vehicle package's simulator preset at its start, and the control-mode
// buttons.

#include "platform/engine/core/component.h"

namespace game {

class GameOptionsController : public engine::Component {
 public:
  /// The same choice as the menu's: 0 touch buttons, 1 tilt, 2 steering wheel, 3 joystick.
  void SetMobileController(int mode);

 protected:
  /// Sets the behaviour preset to simulator, at every start.
  void OnStart() override;
};

}  // namespace game
