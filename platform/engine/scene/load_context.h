#pragma once
// What a field reader sees while a scene file is turned into objects: the scene being built,
// the file, and the JSON pointer of the value at hand, so every error names all three.

#include <string>
#include <unordered_map>

#include "platform/engine/core/json.h"
#include "platform/engine/scene/scene.h"

namespace engine {

class LoadContext {
 public:
  LoadContext(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

  Scene& scene() const { return scene_; }
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  void set_pointer(std::string pointer) { pointer_ = std::move(pointer); }

  /// Throws SceneLoadError: `scene: [file] /pointer: what`.
  [[noreturn]] void Fail(const std::string& what) const;
  /// Fails unless `value` has the JSON type `expected` describes.
  void Expect(bool ok, const char* expected) const {
    if (!ok) Fail(std::string("expected ") + expected);
  }
  /// The object a path string names; fails when it names nothing.
  SceneObject& ResolveObject(const Json& value) const;

 private:
  Scene& scene_;
  std::string file_;
  std::string pointer_;
  /// Every object of the scene by path, made at the first reference: references are read once
  /// every object exists, so one walk serves them all and loading stays linear.
  mutable std::unordered_map<std::string, SceneObject*> byPath_;
};

}  // namespace engine
