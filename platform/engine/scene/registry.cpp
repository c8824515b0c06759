/*
 * Looks up registered component types with their fields and methods, and reads JSON values into
 * engine types. A lookup answers nullptr when nothing matches and leaves the reaction to its
 * caller, while a reader fails through its context before it assigns `out`. References to objects
 * go through ResolveObject, which indexes the scene's paths on first use.
 */
#include "platform/engine/scene/registry.h"

#include <cmath>
#include <limits>

namespace engine {

// The pointer leads into `fields`, so registering another field on this type may invalidate it.
const FieldInfo* ComponentType::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view method) const {
  for (const auto& m : methods)
    if (m.name == method) return &m;
  return nullptr;
}

// Compares the dynamic type exactly: a component whose class derives from this type does not
// match.
Component* ComponentType::FindOn(const SceneObject& object) const {
  for (const auto& c : object.components())
    if (std::type_index(typeid(*c)) == cppType) return c.get();
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

// byType_ points at entries that byName_ owns. A C++ type registered under two names is found here
// as its first registration.
const ComponentType* ComponentRegistry::Find(const std::type_info& type) const {
  auto it = byType_.find(std::type_index(type));
  return it == byType_.end() ? nullptr : it->second;
}

SceneObject& LoadContext::ResolveObject(const Json& value) const {
  Expect(value.is_string(), "an object path (a string) or null");
  const std::string path = value.get<std::string>();
  PathIndex& byPath = *byPath_;
  // An empty index means none has been made yet: the first reference pays for a walk of the whole
  // scene, later ones for a map lookup.
  if (byPath.empty()) {
    std::vector<std::pair<SceneObject*, std::string>> stack;
    const auto& roots = scene_.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
      stack.emplace_back(it->get(), (*it)->name());
    // Depth first in scene order, so where code-built siblings share a name the first one
    // wins, as with Scene::Find.
    while (!stack.empty()) {
      auto [object, at] = std::move(stack.back());
      stack.pop_back();
      const auto& children = object->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it)
        stack.emplace_back(it->get(), at + "/" + (*it)->name());
      // `at` is moved away only now, after the children have built their paths from it: under
      // "Canvas", the child "Retry" was pushed as "Canvas/Retry".
      byPath.try_emplace(std::move(at), object);
    }
  }
  auto it = byPath.find(path);
  // An object added since the index was made is still found, the slow way.
  SceneObject* object = it != byPath.end() ? it->second : scene_.Find(path);
  if (!object) Fail("no object \"" + path + "\"");
  return *object;
}

void FieldCodec<int>::Read(const Json& j, int& out, const LoadContext& ctx) {
  ctx.Expect(j.is_number_integer(), "an integer");
  const auto wide = j.get<long long>();
  // The unsigned test covers values beyond long long, which wrap in `wide`: 18446744073709551615
  // becomes -1 and would pass the first two tests.
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max() ||
      (j.is_number_unsigned() &&
       j.get<unsigned long long>() >
           static_cast<unsigned long long>(std::numeric_limits<int>::max())))
    ctx.Fail("expected a 32-bit integer");
  out = static_cast<int>(wide);
}

float ReadFloat(const Json& j, const DataContext<SceneLoadError>& ctx) {
  ctx.Expect(j.is_number(), "a number");
  const double value = j.get<double>();
  // The negated comparison also rejects NaN, for which every ordered comparison is false.
  if (!(std::abs(value) <= std::numeric_limits<float>::max()))
    ctx.Fail("expected a number within +-3.4e38 (a float)");
  return static_cast<float>(value);
}

float ReadFloatAt(const Json& array, size_t i, const DataContext<SceneLoadError>& ctx) {
  DataContext<SceneLoadError> item(ctx);  // the place alone, not the scene's lookups
  item.set_pointer(ctx.pointer() + "/" + std::to_string(i));
  return ReadFloat(array[i], item);
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& out, const LoadContext& ctx) {
  // A wrong shape is reported at the field itself, a number out of range at its item, such as
  // "/objects/0/position/1".
  ctx.Expect(
      j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number(),
      "an array of three numbers");
  out = {ReadFloatAt(j, 0, ctx), ReadFloatAt(j, 1, ctx), ReadFloatAt(j, 2, ctx)};
}

void FieldCodec<Vec2>::Read(const Json& j, Vec2& out, const LoadContext& ctx) {
  ctx.Expect(j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(),
             "an array of two numbers");
  out = {ReadFloatAt(j, 0, ctx), ReadFloatAt(j, 1, ctx)};
}

void FieldCodec<Color>::Read(const Json& j, Color& out, const LoadContext& ctx) {
  ctx.Expect(j.is_array() && (j.size() == 3 || j.size() == 4), "[r, g, b] or [r, g, b, a]");
  // Alpha keeps this 1 when the array has only three items.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    ctx.Expect(j[i].is_number(), "[r, g, b] or [r, g, b, a] of numbers");
    channels[i] = ReadFloatAt(j, i, ctx);
    if (!(channels[i] >= 0 && channels[i] <= 1)) ctx.Fail("a colour's channels lie in 0..1");
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
}

// NamedEnumCodec casts the returned index to the enum, so the order of `names` is significant. For
// the names a, b and c the failure reads: expected "a", "b" or "c".
size_t ReadEnumName(const Json& j, std::span<const char* const> names, const LoadContext& ctx) {
  std::string choices;
  for (size_t i = 0; i < names.size(); ++i)
    choices += (i == 0                  ? ""
                : i + 1 == names.size() ? " or "
                                        : ", ") +
               std::string("\"") + names[i] + "\"";
  ctx.Expect(j.is_string(), choices.c_str());
  for (size_t i = 0; i < names.size(); ++i)
    if (j.get<std::string>() == names[i]) return i;
  ctx.Fail("expected " + choices);
}

}  // namespace engine
