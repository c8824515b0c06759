#pragma once
// What a field reader sees while a scene file is turned into objects: the scene being built,
// the file, and the JSON pointer of the value at hand, so every error names all three.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/core/data_context.h"
#include "platform/engine/core/errors.h"
#include "platform/engine/core/json.h"
#include "platform/engine/scene/scene.h"

namespace engine {

/// Its Fail throws SceneLoadError: `scene: [file] /pointer: what`.
class LoadContext : public DataContext<SceneLoadError> {
 public:
  LoadContext(Scene& scene, std::string file)
      : DataContext("scene", std::move(file)), scene_(scene) {}

  Scene& scene() const { return scene_; }
  /// The object a path string names; fails when it names nothing.
  SceneObject& ResolveObject(const Json& value) const;

 private:
  Scene& scene_;
  /// Every object of the scene by path, made at the first reference: references are read once
  /// every object exists, so one walk serves them all and loading stays linear. Shared by the
  /// copies that lists and event bindings make for their items' pointers, so none repeats it.
  using PathIndex = std::unordered_map<std::string, SceneObject*>;
  std::shared_ptr<PathIndex> byPath_ = std::make_shared<PathIndex>();
};

}  // namespace engine
