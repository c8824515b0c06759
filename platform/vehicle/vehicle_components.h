#pragma once
// Registration of the vehicle package's component types with the scene loader.

#include "platform/engine/scene/registry.h"

namespace vehicle {

/// Registers CarController, MobileControls, ControlModeMark, FollowCamera and CameraPoint, and the
/// engine's physics and graphics types they need. In scene data a CarController's `drivetrain` is
/// 0..3 and each `torqueCurve` point is [rpm, newton-metres]; a FollowCamera's `startView` is a
/// view number (0..5 or an added view's) and a CameraPoint's `kind` is "hood", "wheel", "fixed" or
/// "cinematic".
void RegisterVehicleComponents(engine::ComponentRegistry& registry);

}  // namespace vehicle
