#pragma once
// A reference to a scene by name, kept with the scene data of the component that holds it.

#include <string>

#include "platform/engine/core/ref.h"
#include "platform/engine/scene/registry.h"

namespace game {

class SceneField {
 public:
  /// The name the engine loads the scene by; empty until the data sets it.
  std::string sceneName;

  operator std::string() const { return sceneName; }  // NOLINT: read the way a name is read

  /// Serialization callbacks; the name needs no work either way.
  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {}
};

}  // namespace game

/// Scene data: `{"sceneName": "Level2"}`; null or absent leaves the reference empty.
template <>
struct engine::FieldCodec<engine::SharedRef<game::SceneField>> {
  static void Read(const Json& j, SharedRef<game::SceneField>& out, const LoadContext& ctx);
  static Json Dump(const SharedRef<game::SceneField>& v);
};
