/*
 * Converts scene references between JSON and shared SceneField objects, with null standing for an
 * empty reference in both directions.
 */
#include "game/progression/scene_field.h"

#include <memory>

void engine::FieldCodec<engine::SharedRef<game::SceneField>>::Read(const Json& j,
                                                                   SharedRef<game::SceneField>& out,
                                                                   const LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  // The size test refuses extra keys: an object with "sceneName" and a second key does not match.
  ctx.Expect(
      j.is_object() && j.size() == 1 && j.contains("sceneName") && j["sceneName"].is_string(),
      "a scene reference {\"sceneName\": NAME} or null");
  // Each non-null read builds a new object, assigned to out only once filled.
  auto field = std::make_shared<game::SceneField>();
  field->sceneName = j["sceneName"].get<std::string>();
  field->OnAfterDeserialize();
  out = field;
}

engine::Json engine::FieldCodec<engine::SharedRef<game::SceneField>>::Dump(
    const SharedRef<game::SceneField>& v) {
  if (!v) return nullptr;
  return {{"sceneName", v->sceneName}};
}
