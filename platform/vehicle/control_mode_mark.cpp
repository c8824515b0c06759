/*
 * Switches the mark object on or off to match whether the global settings' mobile control mode
 * equals `mode`, calling SetActive only on a change.
 */
#include "platform/vehicle/control_mode_mark.h"

#include "platform/vehicle/global_settings.h"

namespace vehicle {

bool ControlModeMark::current() const {
  return static_cast<int>(GlobalSettings::Get().mobileControlMode) == mode;
}

void ControlModeMark::Show() {
  if (mark && mark->activeSelf() != current()) mark->SetActive(current());
}

void ControlModeMark::DumpState(engine::Json& out) const {
  out["current"] = current();
}

}  // namespace vehicle
