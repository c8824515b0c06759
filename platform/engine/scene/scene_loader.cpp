/*
 * Turns scene JSON into a Scene in two passes. The first creates assets, objects and components in
 * file order and queues each component; the second reads the queued components' fields, when any
 * object or asset they refer to can be found. One context carries the current JSON pointer through
 * both passes, so it has to be set before each check for a failure to name the right place. A
 * failure leaves by exception, and no partial scene is returned.
 */
#include "platform/engine/scene/internal/scene_loader.h"

#include <set>

#include "platform/engine/core/data_context.h"
#include "platform/engine/core/errors.h"
#include "platform/engine/core/internal/json_text.h"
#include "platform/engine/scene/load_context.h"
#include "platform/engine/scene/registry.h"

namespace engine {

namespace {

/// A component waiting for its fields, which are read once every object exists.
struct PendingFields {
  // Owned by its scene object; this entry only borrows it.
  Component* component;
  const ComponentType* type;
  // Points into the JSON passed to Build, which must stay alive and unchanged until the fields are
  // read.
  const Json* data;
  std::string pointer;
};

class Builder {
 public:
  Builder(Scene& scene, const std::string& file) : ctx_(scene, file) {}

  // A Builder serves one scene and one call, since pending_ is never cleared.
  void Build(const Json& data) {
    At("");
    ctx_.Expect(data.is_object(), "a scene object {sprites, materials, ambientColor, objects}");
    for (const auto& [key, value] : data.items())
      if (key != "sprites" && key != "materials" && key != "ambientColor" && key != "objects")
        At("/" + key),
            ctx_.Fail("unknown key; a scene has sprites, materials, ambientColor and objects");
    // Assets may come in any order relative to the fields that use them, because fields are read
    // last of all.
    if (data.contains("sprites")) Sprites(data["sprites"]);
    if (data.contains("materials")) Materials(data["materials"]);
    if (data.contains("ambientColor"))
      At("/ambientColor"),
          FieldCodec<Vec3>::Read(data["ambientColor"], ctx_.scene().ambientColor, ctx_);
    At("/objects");
    // `contains` has to come first: operator[] on a const Json requires that the key exists.
    ctx_.Expect(data.contains("objects") && data["objects"].is_array(), "an array of objects");
    // Shared by all roots. Each children array gets a set of its own, so "A/X" and "B/X" can
    // coexist while two roots named "A" cannot.
    std::set<std::string> names;
    for (size_t i = 0; i < data["objects"].size(); ++i)
      Object(data["objects"][i], "/objects/" + std::to_string(i), nullptr, names);
    // Starts only when the whole tree stands, so a field may refer to an object that appears later
    // in the file, or to a component on it.
    for (const PendingFields& p : pending_) Fields(p);
  }

 private:
  void At(std::string pointer) { ctx_.set_pointer(std::move(pointer)); }

  void Sprites(const Json& sprites) {
    At("/sprites");
    ctx_.Expect(sprites.is_array(), "an array of sprite names");
    std::set<std::string> names;
    for (size_t i = 0; i < sprites.size(); ++i) {
      At("/sprites/" + std::to_string(i));
      ctx_.Expect(sprites[i].is_string() && !sprites[i].get<std::string>().empty(),
                  "a sprite name");
      // `insert` reports false for a name already present: ["hero", "hero"] fails at "/sprites/1".
      if (!names.insert(sprites[i].get<std::string>()).second) ctx_.Fail("sprite name repeats");
      ctx_.scene().AddSprite(sprites[i].get<std::string>());
    }
  }

  void Materials(const Json& materials) {
    At("/materials");
    ctx_.Expect(materials.is_array(), "an array of materials {name, color}");
    std::set<std::string> names;
    for (size_t i = 0; i < materials.size(); ++i) {
      const std::string at = "/materials/" + std::to_string(i);
      At(at);
      const Json& m = materials[i];
      ctx_.Expect(m.is_object() && m.contains("name") && m["name"].is_string(),
                  "a material {\"name\": string, \"color\": [r, g, b]}");
      const std::string name = m["name"].get<std::string>();
      // The name is settled before the other keys are looked at, since the material is created
      // with it and the keys may come in any order.
      if (name.empty() || !names.insert(name).second) ctx_.Fail("material name empty or repeated");
      Material& material = ctx_.scene().AddMaterial(name);
      for (const auto& [key, value] : m.items()) {
        At(at + "/" + key);
        if (key == "color")
          FieldCodec<Vec3>::Read(value, material.color, ctx_);
        else if (key != "name")
          ctx_.Fail("unknown key; a material has name and color");
      }
    }
  }

  // Creates one object, applies its own keys, queues its components and then recurses into its
  // children. A null `parent` makes it a root. `siblingNames` belongs to the caller and collects
  // the names used so far at this level.
  void Object(const Json& o, const std::string& at, SceneObject* parent,
              std::set<std::string>& siblingNames) {
    At(at);
    ctx_.Expect(o.is_object(),
                "an object {name, tag, active, position, rotation, components, children}");
    At(at + "/name");
    ctx_.Expect(o.contains("name") && o["name"].is_string(), "a name (a string)");
    const std::string name = o["name"].get<std::string>();
    // Scene::Find splits paths at '/', so a name containing one could not be reached by its path.
    if (name.empty() || name.find('/') != std::string::npos)
      ctx_.Fail("an object name is non-empty and has no '/'");
    if (!siblingNames.insert(name).second)
      ctx_.Fail("\"" + name + "\" repeats among its siblings; paths must name one object");
    SceneObject& object = parent ? parent->AddChild(name) : ctx_.scene().CreateRoot(name);

    for (const auto& [key, value] : o.items()) {
      At(at + "/" + key);
      // The name is already used; components and children are handled after the loop, once the
      // object's own state is set.
      if (key == "name" || key == "components" || key == "children") continue;
      if (key == "tag") {
        ctx_.Expect(value.is_string(), "a tag (a string)");
        object.set_tag(value.get<std::string>());
      } else if (key == "active") {
        bool active = true;
        FieldCodec<bool>::Read(value, active, ctx_);
        object.SetActive(active);
      } else if (key == "position") {
        Vec3 p;
        FieldCodec<Vec3>::Read(value, p, ctx_);
        // Checked before the object is touched. The limit applies to the local position as
        // written, not to the sum along the parents.
        if (!WithinWorld(p))
          ctx_.Fail("expected a position within +-" +
                    std::to_string(static_cast<int>(kMaxWorldCoordinate)) + " m on each axis");
        object.SetLocalPosition(p);
      } else if (key == "rotation") {
        Vec3 euler;
        FieldCodec<Vec3>::Read(value, euler, ctx_);
        // The file gives Euler angles in degrees; the object receives a quaternion.
        object.SetLocalRotation(Quat::FromEulerDegrees(euler));
      } else {
        ctx_.Fail(
            "unknown key; an object has name, tag, active, position, rotation, components and "
            "children");
      }
    }

    // Components are queued before the children are visited, so a parent's fields are read before
    // those of its descendants.
    if (o.contains("components")) {
      At(at + "/components");
      ctx_.Expect(o["components"].is_array(), "an array of components");
      for (size_t i = 0; i < o["components"].size(); ++i)
        Component_(object, o["components"][i], at + "/components/" + std::to_string(i));
    }
    if (o.contains("children")) {
      At(at + "/children");
      ctx_.Expect(o["children"].is_array(), "an array of objects");
      std::set<std::string> names;
      for (size_t i = 0; i < o["children"].size(); ++i)
        Object(o["children"][i], at + "/children/" + std::to_string(i), &object, names);
    }
  }

  void Component_(SceneObject& object, const Json& c, const std::string& at) {
    At(at);
    ctx_.Expect(c.is_object(), "a component {\"type\": name, fields...}");
    At(at + "/type");
    ctx_.Expect(c.contains("type") && c["type"].is_string(), "a component type name");
    const std::string typeName = c["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Global().Find(typeName);
    if (!type) ctx_.Fail("unknown component type \"" + typeName + "\"");
    // The component starts with the values its constructor gives it, and keeps them for each field
    // the data leaves out.
    Component& attached = object.Attach(type->create());
    pending_.push_back({&attached, type, &c, at});
  }

  void Fields(const PendingFields& p) {
    for (const auto& [key, value] : p.data->items()) {
      At(p.pointer + "/" + key);
      if (key == "type") continue;
      // Accepted for every component type without registration. A registered field called
      // "enabled" would never be reached from here.
      if (key == "enabled") {
        bool enabled = true;
        FieldCodec<bool>::Read(value, enabled, ctx_);
        p.component->set_enabled(enabled);
        continue;
      }
      const FieldInfo* field = p.type->FindField(key);
      // A misspelt key stops the load instead of being ignored.
      if (!field) ctx_.Fail(p.type->name + " has no field \"" + key + "\"");
      field->read(*p.component, value, ctx_);
    }
    // Back from the last key to the component itself, because checks name their fields relative to
    // it. They run after the loop, so they see the final values, including defaults the data did
    // not override.
    At(p.pointer);
    for (const auto& check : p.type->checks) check(*p.component, ctx_);
  }

  LoadContext ctx_;
  std::vector<PendingFields> pending_;
};

}  // namespace

Json ReadSceneFile(const std::filesystem::path& file) {
  return ReadJsonFile(file, DataContext<SceneLoadError>("scene", file.string()));
}

Json ParseSceneText(std::string_view text, const std::string& fileLabel) {
  try {
    return ParseJsonText(text);
  } catch (const JsonTextError& e) {
    // Rethrown as a scene error that carries the file label, so callers handle malformed text and
    // bad scene data alike.
    DataContext<SceneLoadError>("scene", fileLabel).FailFile(e.what());
  }
}

// The result has no engine yet: engine() is nullptr until the scene is put to use. If Build
// throws, the unique_ptr destroys the partial scene, whose destructor tears down whatever was
// already created.
std::unique_ptr<Scene> BuildScene(const Json& data, const std::string& sceneName,
                                  const std::string& fileLabel) {
  auto scene = std::make_unique<Scene>(sceneName);
  Builder(*scene, fileLabel).Build(data);
  return scene;
}

}  // namespace engine
