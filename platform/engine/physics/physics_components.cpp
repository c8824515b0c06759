#include "platform/engine/physics/internal/physics_components.h"

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigid_body.h"

namespace engine {

namespace {
constexpr const char* kInterpolationNames[] = {"none", "interpolate", "extrapolate"};
}  // namespace

template <>
struct FieldCodec<Interpolation> : NamedEnumCodec<Interpolation, kInterpolationNames> {};

namespace {

/// Heaviest body, kilograms: its weight and inertia stay far inside a float's range.
constexpr float kMaxMass = 1e9f;
/// Thinnest box edge, metres: thinner boxes are tunnelled through at driving speeds.
constexpr float kMinEdge = 0.01f;

void CheckMass(const RigidBody& body, const LoadContext& ctx) {
  // A kinematic body's mass is never read.
  if (!body.isKinematic && !(body.mass > 0 && body.mass <= kMaxMass))
    ctx.FailAt("mass", "expected a mass above 0 and at most 1e9 kg");
}

void CheckBox(const BoxCollider& box, const LoadContext& ctx) {
  const float edges[3] = {box.size.x, box.size.y, box.size.z};
  for (int i = 0; i < 3; ++i)
    if (!(edges[i] >= kMinEdge && edges[i] <= kMaxWorldCoordinate))
      ctx.FailAt("size/" + std::to_string(i), "expected an edge of 0.01 .. 100000 m");
  if (!WithinWorld(box.center))
    ctx.FailAt("center", "expected a centre within +-100000 m on each axis");
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<RigidBody>("RigidBody")
      .Field("mass", &RigidBody::mass)
      .Field("isKinematic", &RigidBody::isKinematic)
      .Field("interpolation", &RigidBody::interpolation)
      .Check(CheckMass);
  registry
      .Register<BoxCollider>("BoxCollider")
      // The base's fields, seen as the registered type's.
      .Field("isTrigger", static_cast<bool BoxCollider::*>(&Collider::isTrigger))
      .Field("center", static_cast<Vec3 BoxCollider::*>(&Collider::center))
      .Field("size", &BoxCollider::size)
      .Check(CheckBox);
}

}  // namespace engine
