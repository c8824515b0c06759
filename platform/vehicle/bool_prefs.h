#pragma once
// Booleans in the engine's preference store, stored as the integer 1 (true) or 0 (false).

#include <string_view>

namespace vehicle {

/// Writes 1 or 0 under `key`; true when the store took it. A write the store refuses
/// (engine::PreferenceError) changes nothing and gives false; no such error leaves here.
bool SetBoolPref(std::string_view key, bool value);

/// True only when the integer under `key` is exactly 1; a missing key, 0 or any other value
/// reads false.
bool GetBoolPref(std::string_view key);

}  // namespace vehicle
