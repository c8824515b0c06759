#pragma once
// Registration of the vehicle package's component types with the scene loader.

#include "platform/engine/scene/registry.h"

namespace vehicle {

/// Registers CarController, MobileControls and ControlModeMark, and the engine's physics types they
/// need. In scene data a CarController's `drivetrain` is 0..3 and each `torqueCurve` point is [rpm,
/// newton-metres].
void RegisterVehicleComponents(engine::ComponentRegistry& registry);

}  // namespace vehicle
