#pragma once
// What the two camera mounts on the player car share: the place the follow camera films from
// in its added views (their object's position and rotation), and FixShake, which switches the
// interpolation of a rigid body on the mount's own object off for one physics step and then on.
// Cam1 and Cam2 are the two mounts; each has its own FixShakeRoutine.

#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/core/errors.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/scene_object.h"

namespace game {

template <class Mount>
class CameraMount : public engine::Component {
 public:
  /// Waits one physics step, switches interpolation off, waits one more and switches it to
  /// interpolate.
  class FixShakeRoutine : public engine::Routine {
   public:
    explicit FixShakeRoutine(int state) : state(state) {}
    const engine::Yield& Current() const override { return current; }
    bool MoveNext() override;
    void Reset() override { throw engine::NotSupportedError("FixShakeRoutine cannot be reset"); }

    /// The step the next resume runs, 0 to 2; -1 inside a step and once ended.
    int state;
    engine::Yield current;
    engine::Ref<Mount> owner;
  };

  void FixShake() { StartRoutine(CreateFixShakeRoutine()); }

 private:
  std::unique_ptr<FixShakeRoutine> CreateFixShakeRoutine() {
    auto routine = std::make_unique<FixShakeRoutine>(0);
    routine->owner = static_cast<Mount*>(this);
    return routine;
  }
};

template <class Mount>
bool CameraMount<Mount>::FixShakeRoutine::MoveNext() {
  switch (state) {
    case 0: {
      state = -1;
      engine::Ref<engine::RigidBody> body = owner->template GetComponent<engine::RigidBody>();
      if (!body) return false;
      current = engine::Wait::ForPhysicsStep();
      state = 1;
      return true;
    }
    case 1: {
      state = -1;
      engine::Ref<engine::RigidBody> body = owner->template GetComponent<engine::RigidBody>();
      body->interpolation = engine::Interpolation::None;
      current = engine::Wait::ForPhysicsStep();
      state = 2;
      return true;
    }
    case 2: {
      state = -1;
      engine::Ref<engine::RigidBody> body = owner->template GetComponent<engine::RigidBody>();
      body->interpolation = engine::Interpolation::Interpolate;
      return false;
    }
    default:
      return false;
  }
}

}  // namespace game
