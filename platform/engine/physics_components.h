#pragma once
// Registration of the physics component types with the scene loader.

#include "platform/engine/registry.h"

namespace engine {

/// Registers RigidBody {mass, isKinematic, interpolation} and BoxCollider {isTrigger, center,
/// size}. In scene data `interpolation` is "none", "interpolate" or "extrapolate".
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
