#pragma once
// The two views the game adds to the vehicle package's follow camera: CAM1 and CAM2, in which
// the camera rides on the Cam1 or the Cam2 mount of the player car.

#include "platform/engine/scene/registry.h"

namespace game {

/// The view values the game adds; the package's own views hold 0 to 5.
constexpr int CAM1 = 6;
constexpr int CAM2 = 7;

/// Adds the views at cycle positions 5 and 6 (after the cinematic view, before the top view),
/// the mounts Cam1 and Cam2, and the camera's switches useCam1 and useCam2 (true when a camera
/// is created) as its editor-set fields in `registry`.
void AddCameraMountViews(engine::ComponentRegistry& registry);

}  // namespace game
