/*
 * Runs the loading panel: MudarCena sets up the display and starts a routine, whose MoveNext
 * starts the load on the first resume and then copies its progress to the slider and text until
 * the load is done.
 */
#include "game/progression/loading_bar_script.h"

#include <algorithm>
#include <cmath>

#include "game/ads/ads_manager.h"
#include "platform/engine/core/errors.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/scene/scene_object.h"

namespace game {

float LoadFraction(float progress) {
  // The bar treats 0.9 as a complete load: the engine reports no more before the switch.
  return std::clamp(progress / 0.9f, 0.0f, 1.0f);
}

int RoundHalfToEven(float x) {
  const float whole = std::floor(x);
  // An exact half goes to the even side: 12.5 has low 12 and stays 12, while 13.5 has low 13 and
  // becomes 14.
  if (x - whole == 0.5f) {
    const int low = static_cast<int>(whole);
    return low % 2 == 0 ? low : low + 1;
  }
  const float sum = x + 0.5f;
  return static_cast<int>(sum);
}

void LoadingBarScript::OnStart() {
  sliderBar->object().SetActive(false);
}

void LoadingBarScript::MudarCena() {
  AdsManager::Instance()->DestroyBanner();
  panelLoading->SetActive(true);
  sliderBar->object().SetActive(true);
  loadingText->text = "";
  StartRoutine(CreateSceneLoadRoutine(LoadingSceneName));
}

std::unique_ptr<LoadingBarScript::SceneLoadRoutine> LoadingBarScript::CreateSceneLoadRoutine(
    const std::string& sceneName) {
  auto routine = std::make_unique<SceneLoadRoutine>(0);
  routine->owner = this;
  // The name is copied, so writing LoadingSceneName later does not redirect a load already
  // started.
  routine->sceneToLoad = sceneName;
  return routine;
}

bool LoadingBarScript::SceneLoadRoutine::MoveNext() {
  switch (state) {
    case 0:
      state = -1;
      loadOperation = engine::Scenes::LoadAsync(sceneToLoad);
      break;
    case 1:
      state = -1;
      break;
    default:
      return false;
  }
  // Tested before the display is touched, so a finished load ends the routine without a last
  // update. Until then, progress 0.45 gives p 0.5 and the text "50%".
  if (loadOperation->isDone()) return false;
  AdsManager::Instance()->DestroyBanner();
  const float p = LoadFraction(loadOperation->progress());
  owner->sliderBar->SetValue(p);
  owner->loadingText->text = std::to_string(RoundHalfToEven(p * 100.0f)) + "%";
  state = 1;
  current = std::nullopt;
  return true;
}

void LoadingBarScript::SceneLoadRoutine::Reset() {
  throw engine::NotSupportedError("SceneLoadRoutine cannot be reset");
}

}  // namespace game
