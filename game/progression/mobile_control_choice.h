#pragma once
// The choice of mobile control mode that the menu and the options screen share.

namespace game {

/// Mode 0 touch buttons, 1 tilt, 2 steering wheel, 3 joystick: passed to the vehicle package and
/// stored under "controlType". Any other number is ignored: nothing is passed, nothing stored.
void SetMobileControlMode(int mode);

}  // namespace game
