/*
 * Sets an object's world position, then has physics sync its transforms, in that order so the sync
 * sees the move.
 */
#include "platform/engine/physics/teleport.h"

#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/scene/scene.h"

namespace engine {

void Teleport(SceneObject& object, Vec3 worldPosition) {
  object.SetWorldPosition(worldPosition);
  object.scene().physics().SyncTransforms(object);
}

}  // namespace engine
