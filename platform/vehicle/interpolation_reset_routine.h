#pragma once
// Switches the interpolation of the rigid body on its owner's object off for one physics step
// and then to interpolate: what the hood view starts on its hood camera object when it is
// entered, so a body that rode on extrapolation starts from its stepped pose.

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/routine.h"

namespace vehicle {

class InterpolationResetRoutine : public engine::Routine {
 public:
  explicit InterpolationResetRoutine(engine::Component& owner) : owner_(&owner) {}

  const engine::Yield& Current() const override { return current_; }
  /// Ends at once when the owner's object has no rigid body; the body is looked up anew at each
  /// step, and one that has gone by a later step ends the routine with a null-reference error.
  bool MoveNext() override;
  void Reset() override;

 private:
  enum class Step { CheckBody, SwitchOff, SwitchOn, Over };
  Step step_ = Step::CheckBody;
  engine::Yield current_;
  engine::Ref<engine::Component> owner_;
};

}  // namespace vehicle
