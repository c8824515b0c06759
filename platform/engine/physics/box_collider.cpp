#include "platform/engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/scene/scene.h"

namespace engine {

namespace {

/// The thinnest box Bullet is given, in metres, so a bad size cannot make a shape inside out.
constexpr float kMinEdge = 0.01f;

}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape() const {
  if (!(size.x >= kMinEdge && size.y >= kMinEdge && size.z >= kMinEdge))
    if (Engine* engine = object().scene().engine())
      engine->log().Write("physics: [" + object().Path() +
                          "] BoxCollider size must be at least 0.01 on each axis; using 0.01 "
                          "where it is not");
  const btVector3 half(std::max(size.x, kMinEdge), std::max(size.y, kMinEdge),
                       std::max(size.z, kMinEdge));
  return std::make_unique<btBoxShape>(half * btScalar(0.5));
}

}  // namespace engine
