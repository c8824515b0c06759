#pragma once
// The first camera mount on the player car: the follow camera's CAM1 view rides on it.

#include "game/play/camera_mount.h"

namespace game {

class Cam1 : public CameraMount<Cam1> {};

}  // namespace game
