#pragma once
// The menu screen: the game's one banner request at its start, the control-mode buttons and the
// quit button.

#include "platform/engine/core/component.h"

namespace game {

class MenuController : public engine::Component {
 public:
  /// 0 touch buttons, 1 tilt, 2 steering wheel, 3 joystick; any other number changes nothing.
  void SetMobileController(int mode);
  /// Asks the engine to end the application.
  void QuitGame();
  /// Does nothing: the level-select buttons choose levels.
  void SelectLevel(int level);

 protected:
  /// Requests the banner.
  void OnStart() override;
};

}  // namespace game
