#pragma once
// The component registry: every component type registers its editor-set fields and its
// bindable methods once. The scene loader, the UI event dispatch and the state dump all read
// this one table, so a field the loader accepts is a field the dump shows.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/json.h"
#include "platform/engine/core/math.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/load_context.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

/// How a field type is read from scene data and written to the dump. Specialise it to make
/// a new type an editor field: `static void Read(const Json&, T&, const LoadContext&)` and
/// `static Json Dump(const T&)`.
template <class T, class Enable = void>
struct FieldCodec;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, const LoadContext&)> read;
  std::function<Json(const Component&)> dump;
};

struct MethodInfo {
  std::string name;
  /// Whether the method takes the binding's integer argument.
  bool takesInt = false;
  std::function<void(Component&, int)> call;
};

struct ComponentType {
  std::string name;
  std::type_index cppType = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  /// The frame passes its components take part in (PassBits), from the handlers it overrides.
  unsigned passes = kEveryPass;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  /// The type's own rules over its fields as a whole (a mass above 0, a torque curve that
  /// rises), run by the loader once every field of a component is read. `ctx` points at the
  /// component; a check fails through `ctx.FailAt("field/index", ...)`.
  std::vector<std::function<void(const Component&, const LoadContext&)>> checks;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  /// The first component of exactly this type on `object`, or nullptr.
  Component* FindOn(const SceneObject& object) const;
};

template <class T>
class TypeRegistration {
 public:
  explicit TypeRegistration(ComponentType& type) : type_(type) {}

  template <class M>
  TypeRegistration& Field(std::string name, M T::*member) {
    return FieldWith<FieldCodec<M>>(std::move(name), member);
  }
  /// A field read and dumped by `Codec` instead of its type's own codec: a value whose range is
  /// narrower than its type's (a size above zero).
  template <class Codec, class M>
  TypeRegistration& FieldWith(std::string name, M T::*member) {
    type_.fields.push_back(
        {std::move(name),
         [member](Component& c, const Json& j, const LoadContext& ctx) {
           Codec::Read(j, static_cast<T&>(c).*member, ctx);
         },
         [member](const Component& c) { return Codec::Dump(static_cast<const T&>(c).*member); }});
    return *this;
  }
  /// Adds a rule the loader checks once the component's fields are read (see
  /// ComponentType::checks).
  TypeRegistration& Check(std::function<void(const T&, const LoadContext&)> check) {
    type_.checks.push_back([check = std::move(check)](const Component& c, const LoadContext& ctx) {
      check(static_cast<const T&>(c), ctx);
    });
    return *this;
  }
  /// A field whose storage `access(component)` returns: for fields that a layer above adds to a
  /// type it cannot change. `access` takes a `T&` (giving an `M&`) and a `const T&` (giving a
  /// `const M&`); a generic lambda does both.
  template <class M, class Access>
  TypeRegistration& FieldAt(std::string name, Access access) {
    type_.fields.push_back({std::move(name),
                            [access](Component& c, const Json& j, const LoadContext& ctx) {
                              FieldCodec<M>::Read(j, access(static_cast<T&>(c)), ctx);
                            },
                            [access](const Component& c) {
                              return FieldCodec<M>::Dump(access(static_cast<const T&>(c)));
                            }});
    return *this;
  }
  TypeRegistration& Method(std::string name, void (T::*method)()) {
    type_.methods.push_back(
        {std::move(name), false, [method](Component& c, int) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }
  TypeRegistration& Method(std::string name, void (T::*method)(int)) {
    type_.methods.push_back({std::move(name), true, [method](Component& c, int arg) {
                               (static_cast<T&>(c).*method)(arg);
                             }});
    return *this;
  }

 private:
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  /// The process's registry; types are registered once, before any scene loads.
  static ComponentRegistry& Global();

  /// Registers T under `name`; registering a name twice replaces nothing and returns the
  /// first registration, so layers may call their Register functions more than once.
  template <class T>
  TypeRegistration<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    auto [it, inserted] = byName_.try_emplace(name);
    if (inserted) {
      it->second = std::make_unique<ComponentType>();
      it->second->name = name;
      it->second->cppType = typeid(T);
      it->second->create = [] { return std::make_unique<T>(); };
      it->second->passes = PassesOf<T>();
      byType_.emplace(std::type_index(typeid(T)), it->second.get());
      order_.push_back(it->second.get());
    }
    return TypeRegistration<T>(*it->second);
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(const std::type_info& type) const;
  const std::vector<const ComponentType*>& types() const { return order_; }

 private:
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::map<std::type_index, const ComponentType*> byType_;
  std::vector<const ComponentType*> order_;
};

/// A reference in the dump: the target's path or name, null when empty, "destroyed" when gone.
template <class T, class Name>
Json DumpRef(const Ref<T>& ref, Name name) {
  if (ref.IsEmpty()) return nullptr;
  if (ref.IsDestroyed()) return "destroyed";
  return name(ref.Get());
}

// ---- codecs of the engine's own field types -------------------------------------------------

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& out, const LoadContext& ctx) {
    ctx.Expect(j.is_boolean(), "a boolean");
    out = j.get<bool>();
  }
  static Json Dump(const bool& v) { return v; }
};

template <>
struct FieldCodec<int> {
  static void Read(const Json& j, int& out, const LoadContext& ctx);
  static Json Dump(const int& v) { return v; }
};

/// A number that fits a float (JSON numbers are doubles: 1e39 would become infinity).
float ReadFloat(const Json& j, const DataContext<SceneLoadError>& ctx);
/// Item `i` of an array as ReadFloat reads it; a fault names the item's pointer.
float ReadFloatAt(const Json& array, size_t i, const DataContext<SceneLoadError>& ctx);

template <>
struct FieldCodec<float> {
  static void Read(const Json& j, float& out, const LoadContext& ctx) { out = ReadFloat(j, ctx); }
  static Json Dump(const float& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& out, const LoadContext& ctx) {
    ctx.Expect(j.is_string(), "a string");
    out = j.get<std::string>();
  }
  static Json Dump(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& out, const LoadContext& ctx);
  static Json Dump(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& out, const LoadContext& ctx);
  static Json Dump(const Vec2& v) { return Json::array({v.x, v.y}); }
};

/// [r, g, b] (opaque) or [r, g, b, a], each 0..1; dumped with its alpha.
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& out, const LoadContext& ctx);
  static Json Dump(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

/// The index of `j` among `names`; fails naming them all unless it is one of them.
size_t ReadEnumName(const Json& j, std::span<const char* const> names, const LoadContext& ctx);

/// An enum written as one of its names; `Names` lists them in the enum's order, from 0.
template <class E, const auto& Names>
struct NamedEnumCodec {
  static void Read(const Json& j, E& out, const LoadContext& ctx) {
    out = static_cast<E>(ReadEnumName(j, Names, ctx));
  }
  static Json Dump(const E& v) { return Names[static_cast<size_t>(v)]; }
};

template <>
struct FieldCodec<Ref<SceneObject>> {
  static void Read(const Json& j, Ref<SceneObject>& out, const LoadContext& ctx) {
    out = j.is_null() ? Ref<SceneObject>() : Ref<SceneObject>(&ctx.ResolveObject(j));
  }
  static Json Dump(const Ref<SceneObject>& v) {
    return DumpRef(v, [](const SceneObject& o) { return o.Path(); });
  }
};

/// A sprite or material is written as its name among the scene's assets.
template <class A>
struct FieldCodec<Ref<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static void Read(const Json& j, Ref<A>& out, const LoadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    ctx.Expect(j.is_string(), (std::string("a ") + A::kKind + " name (a string) or null").c_str());
    A* asset = ctx.scene().template FindAsset<A>(j.get<std::string>());
    if (!asset) ctx.Fail(std::string("no ") + A::kKind + " \"" + j.get<std::string>() + "\"");
    out = asset;
  }
  static Json Dump(const Ref<A>& v) {
    return DumpRef(v, [](const A& a) { return a.name(); });
  }
};

/// A component reference is written as the path of the object that carries it; the first
/// component of the field's type on that object is the target.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static void Read(const Json& j, Ref<C>& out, const LoadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    SceneObject& object = ctx.ResolveObject(j);
    C* target = object.GetComponent<C>();
    if (!target) ctx.Fail("object \"" + object.Path() + "\" has no component of the field's type");
    out = target;
  }
  static Json Dump(const Ref<C>& v) {
    return DumpRef(v, [](const C& c) { return c.object().Path(); });
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& out, const LoadContext& ctx) {
    ctx.Expect(j.is_array(), "an array");
    std::vector<T> items(j.size());
    LoadContext item(ctx);
    for (size_t i = 0; i < j.size(); ++i) {
      item.set_pointer(ctx.pointer() + "/" + std::to_string(i));
      FieldCodec<T>::Read(j[i], items[i], item);
    }
    out = std::move(items);
  }
  static Json Dump(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& item : v) a.push_back(FieldCodec<T>::Dump(item));
    return a;
  }
};

}  // namespace engine
