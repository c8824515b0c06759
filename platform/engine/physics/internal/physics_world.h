#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/physics/internal/physics_world.h is internal to the platform; game code includes only the engine's public headers"
#endif
// The scene's physics world, on Bullet, stepped by the engine at a fixed 0.02 s.
//
// Rigid bodies and colliders announce themselves when they are created, and the engine tells
// the world when one's enabled or active-in-the-hierarchy state may have changed; before every
// step the world brings Bullet in line for those alone: what is active in the hierarchy (and,
// for colliders, enabled) is in the world, the rest is out. A step costs nothing for a static
// collider nobody touched. A rigid body is one compound body made
// of the solid colliders that belong to it; a trigger is always its own Bullet object (a body's
// triggers follow the body), because contact response is a per-object switch in Bullet.
//
// After each step the world writes the bodies' poses to their objects and dispatches the
// contacts that began in that step, in the order of the colliders' stable ids (the order in
// which they were created), never by address, so the same run gives the same events.

#include <memory>
#include <vector>

#include "platform/engine/core/ref.h"

class btActionInterface;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class Component;
class Engine;
class RigidBody;
class Scene;
class SceneObject;

class PhysicsWorld {
 public:
  /// Fixed step of every world, in seconds.
  static constexpr float kFixedStep = 0.02f;
  /// Gravity along the world's y axis, in m/s^2 (y is up).
  static constexpr float kGravity = -9.81f;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One step of kFixedStep: the world catches up with the scene, moves, writes the bodies'
  /// poses to their objects, then dispatches the contact begins of this step.
  void Step(Engine& engine);
  /// Places every dynamic body's object at its presented pose, once per frame after the
  /// frame's steps: `leftoverSeconds` is the frame time not yet stepped (0 .. kFixedStep).
  /// None shows the last step's pose, interpolate blends the last two steps by
  /// leftover / kFixedStep, extrapolate runs the last step's velocity on by leftover.
  void Present(double leftoverSeconds);
  /// Steps taken so far.
  long stepCount() const;

  // ---- for the physics components, the teleport and the vehicle layer ----

  /// Called from the components' creation handlers; the world takes them in at the next step
  /// (or at the next NativeBody).
  void Add(RigidBody& body);
  void Add(Collider& collider);
  /// The engine's word that `component` was enabled or disabled, or its object's
  /// active-in-the-hierarchy flag changed; the world looks at it at the next step. Does nothing
  /// for components that are not physics ones.
  void Changed(const Component& component);

  /// Brings the world in line with the scene now and returns the Bullet body of `body`;
  /// nullptr when the body is not in the world.
  btRigidBody* NativeBody(const RigidBody& body);
  /// The Bullet body as the last step left it, without bringing anything in line; for dumps,
  /// which must not change what the next step does.
  const btRigidBody* PeekNativeBody(const RigidBody& body) const;
  /// The Bullet world. Its objects belong to this PhysicsWorld: add or remove none directly.
  btDiscreteDynamicsWorld& native();

  /// An action (a raycast vehicle) stepped with `body`: it is in the world exactly while the
  /// body is. The caller keeps ownership and removes it before destroying it.
  void AddAction(const RigidBody& body, btActionInterface& action);
  void RemoveAction(btActionInterface& action);

  /// After game code moved `object`: bodies and colliders at or below it take their objects'
  /// poses, and interpolation restarts there (previous pose = current pose).
  void SyncTransforms(const SceneObject& object);

  /// The rigid body a collider belongs to, empty for a static collider or one not in the world.
  Ref<RigidBody> AttachedBody(const Collider& collider) const;
  bool InWorld(const Collider& collider) const;
  bool InWorld(const RigidBody& body) const;
  /// The colliders touching `collider` after the last step, ordered by stable id.
  std::vector<Ref<Collider>> Touching(const Collider& collider) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
