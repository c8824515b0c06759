/*
 * Builds a JSON snapshot of the engine and turns it into text. DumpEngine gathers the preferences,
 * the scene's objects and the log, calling DumpObject for each object the scene walk visits;
 * DumpText then serialises the result. With no active scene the dump keeps the same keys: the name
 * is empty, the ambient colour null and the object list empty.
 */
#include "platform/engine/scene/internal/dump.h"

#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/registry.h"

namespace engine {

Json DumpObject(const SceneObject& object) {
  Json components = Json::array();
  for (const auto& c : object.components()) {
    Json entry = {{"type", c->TypeName()}, {"enabled", c->enabled()}};
    // Looked up by the component's dynamic type; an unregistered one still gets its type, enabled
    // flag and runtime state.
    if (const ComponentType* type = ComponentRegistry::Global().Find(typeid(*c)))
      for (const FieldInfo& field : type->fields) entry[field.name] = field.dump(*c);
    c->DumpState(entry);
    components.push_back(std::move(entry));
  }
  return {{"path", object.Path()},
          {"tag", object.tag()},
          {"activeSelf", object.activeSelf()},
          {"activeInHierarchy", object.ActiveInHierarchy()},
          {"position", FieldCodec<Vec3>::Dump(object.WorldPosition())},
          {"components", std::move(components)}};
}

Json DumpEngine(Engine& engine) {
  Json prefs = Json::object();
  for (const auto& [key, value] : engine.prefs().All()) prefs[key] = value;
  Json objects = Json::array();
  if (Scene* scene = engine.activeScene())
    scene->ForEachObject([&](SceneObject& o, bool) {
      objects.push_back(DumpObject(o));
      return true;
    });
  return {{"frame", engine.frameCount()},
          {"time", engine.time()},
          {"scene", engine.activeScene() ? engine.activeScene()->name() : ""},
          {"ambientColor", engine.activeScene()
                               ? FieldCodec<Vec3>::Dump(engine.activeScene()->ambientColor)
                               : Json(nullptr)},
          {"prefs", std::move(prefs)},
          {"objects", std::move(objects)},
          {"log", engine.log().Lines()}};
}

std::string DumpText(const Json& dump) {
  // Indent -1 keeps everything on one line; the default error handler would throw on invalid UTF-8
  // instead of replacing it.
  return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
