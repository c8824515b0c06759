#pragma once
// A game under test: scenes given as JSON text, a preference store, a fresh simulated ads SDK
// in manual mode installed as the process's, whose cover pauses the application, and the
// localization package in its default language with no translations.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/sdk.h"
#include "platform/engine/core/internal/engine.h"
#include "platform/engine/prefs/internal/preference_store.h"

namespace gametest {

class Game {
 public:
  using Scenes = std::initializer_list<std::pair<std::string, std::string>>;
  explicit Game(Scenes scenes, double minLoadSeconds = 0,
                std::unique_ptr<engine::PreferenceStore> prefs = nullptr);
  ~Game();

  engine::Engine& engine() { return *engine_; }
  ads::Sdk& sdk() { return *sdk_; }
  engine::PreferenceStore& prefs() { return engine_->prefs(); }
  void Start(const std::string& scene) { engine_->Start(scene); }
  /// Ticks as the runner does: the SDK's clock, then a frame.
  void Frames(int n);
  engine::SceneObject& Find(const std::string& path);
  template <class T>
  T& Get(const std::string& path) {
    T* c = Find(path).GetComponent<T>();
    if (!c) throw std::runtime_error("test fixture: no such component on " + path);
    return *c;
  }
  /// The engine log lines that contain `text`.
  int LogCount(const std::string& text);
  /// The SDK's state, for assertions on what the game asked of it.
  nlohmann::json Ads() const { return sdk_->State(); }
  std::string ActiveScene() const { return engine_->activeScene()->name(); }

 private:
  std::unique_ptr<ads::Sdk> sdk_;
  std::unique_ptr<engine::Engine> engine_;
};

/// The menu-less scenes most tests need: a loading panel, an ads manager, and a target "Next".
std::string PanelScene(bool withAdsManager = true, const std::string& extraObjects = "");

/// A level scene as the game expects one: ground, the player car (tag "Player", an untagged
/// child collider "Car/Bumper"), a finish trigger, an obstacle, the controller, the record of
/// level `level` of group "G" (next level `level` + 1 in scene "L<level+1>"), the loading
/// panel, the ads manager and the canvas with the panels and buttons. `replace` pairs edit the
/// JSON text before it is parsed (to drop or change a part).
std::string LevelScene(int level = 1,
                       std::vector<std::pair<std::string, std::string>> replace = {});

}  // namespace gametest
