#pragma once
// Moving an object and its physics together, as the runner's `teleport` does.

#include "platform/engine/core/math.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

/// Moves `object` to `worldPosition`, keeping its rotation, and everything physical at or below
/// it with it: its rigid body (velocity kept, interpolation restarted so nothing is drawn between
/// the old and the new place) and its static colliders. Contacts the move ends stop at the next
/// step; contacts it makes begin at the next step.
void Teleport(SceneObject& object, Vec3 worldPosition);

}  // namespace engine
