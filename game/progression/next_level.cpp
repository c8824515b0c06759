#include "game/progression/next_level.h"

#include "platform/engine/core/runtime.h"
#include "platform/vehicle/bool_prefs.h"

namespace game {

std::string CompletionFlagKey(const std::string& groupKey, int level) {
  return groupKey + std::to_string(level);
}

void NextLevel::ReleaseNextLevel() {
  Release(true);
}

void NextLevel::ReleaseNextLevelAds() {
  Release(false);
}

void NextLevel::Release(bool completed) {
  const int unlocked = engine::Prefs::GetInt(nomeLevel, 0);
  // A refused write here reaches the caller and the flag below is not written.
  if (nextLevel > unlocked) engine::Prefs::SetInt(nomeLevel, nextLevel);
  // The flag write absorbs a refusal itself; its report is not needed.
  vehicle::SetBoolPref(CompletionFlagKey(nomeLevel, currentLevel), completed);
}

}  // namespace game
