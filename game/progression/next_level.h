#pragma once
// A level's progression record: its group key, its number, the number and scene of the level
// that winning it opens. Progression itself lives in the preference store:
//   key nomeLevel                     the group's unlock level, which only rises
//   key nomeLevel + level in decimal  the level's completion flag, 1 or 0

#include <string>

#include "game/common/scene_singleton.h"
#include "platform/engine/core/component.h"

namespace game {

class NextLevel : public engine::Component, public SceneSingleton<NextLevel> {
 public:
  std::string nomeLevel;
  int currentLevel = 0;
  int nextLevel = 0;
  std::string nextLevelName;

  /// Releases the next level and marks this one completed (a win).
  void ReleaseNextLevel();
  /// Releases the next level and marks this one not completed (a watched rewarded video).
  void ReleaseNextLevelAds();

 private:
  void Release(bool completed);
};

/// The completion flag's key of `level` in group `groupKey`: "K" + "12" -> "K12".
std::string CompletionFlagKey(const std::string& groupKey, int level);

}  // namespace game
