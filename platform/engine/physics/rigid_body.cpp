/*
 * Links a body component to the Bullet body that the scene's physics world keeps for it, looking
 * that body up on each call instead of storing a pointer. The getters and the dump use
 * PeekNativeBody, which does not bring the world in line first, while SetVelocity goes through
 * native(), which may build a body that is due.
 */
#include "platform/engine/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/scene/registry.h"
#include "platform/engine/scene/scene.h"

namespace engine {

namespace {

Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

}  // namespace

void RigidBody::OnCreate() {
  object().scene().physics().Add(*this);
}

btRigidBody* RigidBody::native() const {
  return object().scene().physics().NativeBody(*this);
}

Vec3 RigidBody::velocity() const {
  const btRigidBody* body = object().scene().physics().PeekNativeBody(*this);
  return body ? FromBt(body->getLinearVelocity()) : Vec3{};
}

void RigidBody::SetVelocity(Vec3 v) {
  btRigidBody* body = native();
  if (!body || isKinematic) return;
  body->setLinearVelocity(btVector3(v.x, v.y, v.z));
  // Bullet does not move a sleeping body, so without this wake-up a resting body would ignore its
  // new velocity.
  body->activate(true);
}

Vec3 RigidBody::angularVelocity() const {
  const btRigidBody* body = object().scene().physics().PeekNativeBody(*this);
  return body ? FromBt(body->getAngularVelocity()) : Vec3{};
}

void RigidBody::DumpState(Json& out) const {
  // Read without bringing the world in line: a dump must not change what the next step does.
  const btRigidBody* body = object().scene().physics().PeekNativeBody(*this);
  Vec3 v, w;
  if (body) v = FromBt(body->getLinearVelocity()), w = FromBt(body->getAngularVelocity());
  out["inWorld"] = body != nullptr;
  out["velocity"] = FieldCodec<Vec3>::Dump(v);
  out["angularVelocity"] = FieldCodec<Vec3>::Dump(w);
}

}  // namespace engine
