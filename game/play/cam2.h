#pragma once
// The second camera mount on the player car: the follow camera's CAM2 view rides on it.

#include "game/play/camera_mount.h"

namespace game {

class Cam2 : public CameraMount<Cam2> {};

}  // namespace game
