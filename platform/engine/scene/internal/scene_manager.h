#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/scene/internal/scene_manager.h is internal to the platform; game code includes only the engine's public headers"
#endif
// Scene loading by name, at once or asynchronously; switches happen at frame boundaries.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/internal/build_list.h"
#include "platform/engine/scene/load_operation.h"

namespace engine {

class Engine;
class Scene;

class SceneManager {
 public:
  SceneManager(Engine& engine, BuildList buildList, double minLoadSeconds)
      : engine_(engine), buildList_(std::move(buildList)), minLoadSeconds_(minLoadSeconds) {}

  const BuildList& buildList() const { return buildList_; }
  /// Seconds of game time an asynchronous load takes at least, so its bar can be seen.
  double minLoadSeconds() const { return minLoadSeconds_; }

  /// Replaces every loaded scene by `name` at the next frame boundary. A name the build list
  /// lacks is logged and changes nothing.
  void Load(const std::string& name);
  /// Starts loading `name` off the main thread; nullptr for a name the build list lacks.
  std::shared_ptr<LoadOperation> LoadAsync(const std::string& name);

  /// The frame-boundary work: the last switch that has come due is built and returned (the
  /// engine installs it); every due operation is marked done. Progress is updated for the rest.
  std::unique_ptr<Scene> TakeDueScene(double now);
  /// Builds a scene now, for the first scene of a run. Throws SceneLoadError.
  std::unique_ptr<Scene> BuildNow(const std::string& name) const;

 private:
  Engine& engine_;
  BuildList buildList_;
  double minLoadSeconds_;
  /// Requests not yet switched to, in request order; an at-once load has no start time.
  std::vector<std::shared_ptr<LoadOperation>> pending_;
};

}  // namespace engine
