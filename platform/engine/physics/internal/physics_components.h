#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/physics/internal/physics_components.h is internal to the platform; game code includes only the engine's public headers"
#endif
// Registration of the physics component types with the scene loader.

#include "platform/engine/scene/registry.h"

namespace engine {

/// Registers RigidBody {mass, isKinematic, interpolation} and BoxCollider {isTrigger, center,
/// size}. In scene data `interpolation` is "none", "interpolate" or "extrapolate".
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
