/*
 * Applies a control mode to the running vehicle settings and stores it, behind a single range
 * check.
 */
#include "game/progression/mobile_control_choice.h"

#include "platform/engine/core/runtime.h"
#include "platform/vehicle/global_settings.h"

namespace game {

void SetMobileControlMode(int mode) {
  if (mode < 0 || mode > 3) return;
  vehicle::GlobalSettings::Get().SetMobileControlMode(mode);
  engine::Prefs::SetInt("controlType", mode);
}

}  // namespace game
