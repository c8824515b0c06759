/*
 * Wraps the engine's integer preferences, turning a refused write into a result.
 */
#include "platform/vehicle/bool_prefs.h"

#include "platform/engine/core/errors.h"
#include "platform/engine/core/runtime.h"

namespace vehicle {

bool SetBoolPref(std::string_view key, bool value) {
  try {
    engine::Prefs::SetInt(key, value ? 1 : 0);
    return true;
  } catch (const engine::PreferenceError&) {
    // Other exception types still reach the caller.
    return false;
  }
}

bool GetBoolPref(std::string_view key) {
  return engine::Prefs::GetInt(key, 0) == 1;
}

}  // namespace vehicle
