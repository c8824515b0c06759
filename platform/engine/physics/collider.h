#pragma once
// The base of every collision shape placed on a scene object. A collider on an object with a
// rigid body, or below one, is part of that body (the nearest rigid body above it); any other
// collider is static: it never moves by itself and has no rigid body.

#include <memory>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

class btCollisionShape;

namespace engine {

class RigidBody;

class Collider : public Component {
 public:
  /// A trigger reports who enters it (trigger-enter) but stops nothing. Read when the collider
  /// enters the world.
  bool isTrigger = false;
  /// Centre of the shape in the object's local axes, in metres from the object's origin.
  Vec3 center;

  /// The rigid body this collider belongs to; empty for a static collider and before the
  /// collider is in the world.
  Ref<RigidBody> attachedRigidBody() const;
  /// The colliders this one touches after the last step, in a stable order.
  std::vector<Ref<Collider>> Touching() const;

  /// A new Bullet shape centred on the collider's own origin, the centre not applied.
  virtual std::unique_ptr<btCollisionShape> CreateShape() const = 0;

  /// attachedRigidBody, inWorld and touching (paths of the touched colliders' objects).
  void DumpState(Json& out) const override;

 protected:
  void OnCreate() override;
};

}  // namespace engine
