/*
 * Works as a small state machine: each MoveNext does one step and sets the wait before the next,
 * with a physics step between finding the body, switching its interpolation off and switching it
 * to interpolate.
 */
#include "platform/vehicle/interpolation_reset_routine.h"

#include <utility>

#include "platform/engine/core/errors.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/scene_object.h"

namespace vehicle {

bool InterpolationResetRoutine::MoveNext() {
  // Over is set first, so a step that returns false or throws leaves the routine finished; a step
  // that waits sets its successor itself.
  const Step at = std::exchange(step_, Step::Over);
  engine::Ref<engine::RigidBody> body = owner_->GetComponent<engine::RigidBody>();
  switch (at) {
    case Step::CheckBody:
      if (!body) return false;
      current_ = engine::Wait::ForPhysicsStep();
      step_ = Step::SwitchOff;
      return true;
    case Step::SwitchOff:
      body->interpolation = engine::Interpolation::None;
      current_ = engine::Wait::ForPhysicsStep();
      step_ = Step::SwitchOn;
      return true;
    case Step::SwitchOn:
      body->interpolation = engine::Interpolation::Interpolate;
      return false;
    case Step::Over:
      return false;
  }
  return false;
}

void InterpolationResetRoutine::Reset() {
  throw engine::NotSupportedError("a routine cannot be restarted");
}

}  // namespace vehicle
