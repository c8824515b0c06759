/*
 * Links a collider to its scene's physics world: it registers on creation, and later questions go
 * to the world each time, so no answer is stored here.
 */
#include "platform/engine/physics/collider.h"

#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/registry.h"
#include "platform/engine/scene/scene.h"

namespace engine {

void Collider::OnCreate() {
  object().scene().physics().Add(*this);
}

Ref<RigidBody> Collider::attachedRigidBody() const {
  return object().scene().physics().AttachedBody(*this);
}

std::vector<Ref<Collider>> Collider::Touching() const {
  return object().scene().physics().Touching(*this);
}

void Collider::DumpState(Json& out) const {
  // Const, and its queries bring nothing in line, so dumping leaves pending changes for the next
  // step.
  const PhysicsWorld& world = object().scene().physics();
  out["attachedRigidBody"] = FieldCodec<Ref<RigidBody>>::Dump(world.AttachedBody(*this));
  out["inWorld"] = world.InWorld(*this);
  Json touching = Json::array();
  for (const Ref<Collider>& other : world.Touching(*this))
    touching.push_back(DumpRef(other, [](const Collider& c) { return c.object().Path(); }));
  out["touching"] = std::move(touching);
}

}  // namespace engine
