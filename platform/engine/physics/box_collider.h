#pragma once
// A box-shaped collider, aligned with its object's axes.

#include "platform/engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  /// Full edge lengths along the object's x, y and z axes, in metres; each above 0. Read when
  /// the collider enters the world.
  Vec3 size{1, 1, 1};

  std::unique_ptr<btCollisionShape> CreateShape() const override;
};

}  // namespace engine
