#include "platform/engine/physics/internal/physics_components.h"

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigid_body.h"

namespace engine {

template <>
struct FieldCodec<Interpolation> {
  static constexpr const char* kNames[] = {"none", "interpolate", "extrapolate"};
  static void Read(const Json& j, Interpolation& out, const LoadContext& ctx) {
    ctx.Expect(j.is_string(), "\"none\", \"interpolate\" or \"extrapolate\"");
    for (int i = 0; i < 3; ++i)
      if (j.get<std::string>() == kNames[i]) {
        out = static_cast<Interpolation>(i);
        return;
      }
    ctx.Fail("expected \"none\", \"interpolate\" or \"extrapolate\"");
  }
  static Json Dump(const Interpolation& v) { return kNames[static_cast<int>(v)]; }
};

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
