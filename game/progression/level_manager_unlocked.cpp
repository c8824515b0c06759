/*
 * Decides at start whether a level's button can be pressed, by comparing the stored progress
 * number with the button's own level. MudarCena passes the scene name to the loading bar before
 * starting the change.
 */
#include "game/progression/level_manager_unlocked.h"

#include "game/progression/loading_bar_script.h"
#include "game/progression/next_level.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/ui/button.h"
#include "platform/vehicle/bool_prefs.h"

namespace game {

void LevelManagerUnlocked::OnStart() {
  const int unlocked = engine::Prefs::GetInt(nomeLevel, 0);
  // With 3 stored, levels up to 3 open and 4 stays locked; a missing preference counts as 0.
  if (unlocked < Level)
    ShowLocked();
  else
    ShowUnlocked();
}

void LevelManagerUnlocked::ShowUnlocked() {
  engine::Ref<engine::Button> button = GetComponent<engine::Button>();
  button->interactable = true;
  if (vehicle::GetBoolPref(CompletionFlagKey(nomeLevel, Level))) levelComplete->SetActive(true);
}

void LevelManagerUnlocked::ShowLocked() {
  engine::Ref<engine::Button> button = GetComponent<engine::Button>();
  button->interactable = false;
  levelComplete->SetActive(false);
}

void LevelManagerUnlocked::MudarCena() {
  LoadingBarScript::Instance()->LoadingSceneName = static_cast<std::string>(scene.Get());
  LoadingBarScript::Instance()->MudarCena();
}

}  // namespace game
