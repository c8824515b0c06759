/*
 * Builds the one settings object on first use and range-checks numbers before they become enum
 * values.
 */
#include "platform/vehicle/global_settings.h"

namespace vehicle {

GlobalSettings& GlobalSettings::Get() {
  static GlobalSettings settings;
  return settings;
}

bool GlobalSettings::SetMobileControlMode(int mode) {
  // The cast alone would let 4 through, so it is refused here.
  if (mode < 0 || mode > 3) return false;
  mobileControlMode = static_cast<MobileControlMode>(mode);
  return true;
}

bool GlobalSettings::SetBehaviourPreset(int preset) {
  if (preset < 0 || preset > 1) return false;
  behaviourPreset = static_cast<BehaviourPreset>(preset);
  return true;
}

}  // namespace vehicle
