#pragma once
// An asynchronous scene load in progress.

#include <future>
#include <memory>
#include <string>

#include "platform/engine/core/json.h"

namespace engine {

class LoadOperation {
 public:
  /// 0..0.9 while loading, 1 once the engine has switched to the scene.
  float progress() const { return progress_; }
  /// True once the switch has happened (or the scene data failed to load).
  bool isDone() const { return done_; }
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  std::string fileLabel_;
  double requestedAt_ = 0;
  std::shared_future<Json> parsed_;
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace engine
