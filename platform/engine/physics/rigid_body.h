#pragma once
// A body the physics world moves. A dynamic body is moved by gravity, forces and contacts and
// its object follows it after every step; a kinematic body follows its object's transform (game
// code moves it) and pushes dynamic bodies out of its way. Every collider on the body's object
// or below it, down to the next rigid body, belongs to it.

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"

class btRigidBody;

namespace engine {

/// How a dynamic body's object shows the body between two physics steps.
enum class Interpolation {
  /// The pose of the last step.
  None = 0,
  /// Between the last two steps' poses, by the time elapsed since the last step (one step behind,
  /// but smooth).
  Interpolate = 1,
  /// The last step's pose moved on by the body's velocities for the time elapsed since.
  Extrapolate = 2,
};

class RigidBody : public Component {
 public:
  /// Kilograms, above 0. Read when the body enters the world. A car: about 1200.
  float mass = 1;
  /// Moved by its object's transform instead of by forces. Read when the body enters the world.
  bool isKinematic = false;
  /// Read at every step, so a change shows from the next step on.
  Interpolation interpolation = Interpolation::None;

  /// Linear velocity in metres per second, world axes, as the last step left it; zero while
  /// the body is not in the world.
  Vec3 velocity() const;
  /// Sets the linear velocity of a dynamic body in the world; ignored otherwise.
  void SetVelocity(Vec3 v);
  /// Radians per second about the world axes, as the last step left it; zero while the body is
  /// not in the world.
  Vec3 angularVelocity() const;

  /// The Bullet body, built now if it is due; nullptr while the body is not in the world (object
  /// inactive, not yet created, or outside a running scene). Owned by the scene's physics world.
  btRigidBody* native() const;

  /// velocity, angularVelocity and inWorld.
  void DumpState(Json& out) const override;

 protected:
  void OnCreate() override;
};

}  // namespace engine
