#pragma once
// The loading panel: every change of scene but a retry goes through it. It removes the banner,
// shows the panel and its bar, loads the scene asynchronously and follows the load's progress.

#include <memory>
#include <string>

#include "game/common/scene_singleton.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/scene/load_operation.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace game {

class LoadingBarScript : public engine::Component, public SceneSingleton<LoadingBarScript> {
 public:
  /// The scene the next MudarCena loads; callers write it just before they call.
  std::string LoadingSceneName;
  engine::Ref<engine::Text> loadingText;
  engine::Ref<engine::Slider> sliderBar;
  engine::Ref<engine::SceneObject> panelLoading;

  void MudarCena();

  /// Loads one scene and moves the bar and the percentage with its progress, once a frame.
  class SceneLoadRoutine : public engine::Routine {
   public:
    explicit SceneLoadRoutine(int state) : state(state) {}
    const engine::Yield& Current() const override { return current; }
    bool MoveNext() override;
    void Reset() override;

    /// 0 not yet resumed; 1 waiting for the next frame; -1 inside a resume and once finished.
    int state;
    engine::Yield current;
    std::string sceneToLoad;
    engine::Ref<LoadingBarScript> owner;
    engine::SharedRef<engine::LoadOperation> loadOperation;
  };

 protected:
  void OnStart() override;

 private:
  std::unique_ptr<SceneLoadRoutine> CreateSceneLoadRoutine(const std::string& sceneName);
};

/// The bar's fraction of a load's progress: progress / 0.9 in single precision, kept to 0..1.
float LoadFraction(float progress);
/// The whole number nearest to x (0..100): an exact half goes to the even neighbour; otherwise
/// the whole part of x + 0.5, that sum in single precision.
int RoundHalfToEven(float x);

}  // namespace game
