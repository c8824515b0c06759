#include "platform/engine/physics/internal/physics_components.h"

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigid_body.h"

namespace engine {

namespace {
constexpr const char* kInterpolationNames[] = {"none", "interpolate", "extrapolate"};
}  // namespace

template <>
struct FieldCodec<Interpolation> : NamedEnumCodec<Interpolation, kInterpolationNames> {};

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<RigidBody>("RigidBody")
      .Field("mass", &RigidBody::mass)
      .Field("isKinematic", &RigidBody::isKinematic)
      .Field("interpolation", &RigidBody::interpolation);
  registry
      .Register<BoxCollider>("BoxCollider")
      // The base's fields, seen as the registered type's.
      .Field("isTrigger", static_cast<bool BoxCollider::*>(&Collider::isTrigger))
      .Field("center", static_cast<Vec3 BoxCollider::*>(&Collider::center))
      .Field("size", &BoxCollider::size);
}

}  // namespace engine
