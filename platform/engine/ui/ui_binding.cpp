/*
 * Loads event bindings from JSON, writes them back and calls the bound methods when an event
 * fires. A binding keeps its type and method as names, so Read checks them against the registry at
 * load and Fire looks them up again at each firing.
 */
#include "platform/engine/ui/ui_binding.h"

#include "platform/engine/core/internal/engine.h"

namespace engine {

void Fire(const UiEvent& event, const char* eventName, const Component& source) {
  Engine& engine = Engine::Current();
  for (const UiBinding& b : event.bindings) {
    const ComponentType* type = ComponentRegistry::Global().Find(b.type);
    const MethodInfo* method = type ? type->FindMethod(b.method) : nullptr;
    Component* target = b.target && type ? type->FindOn(*b.target) : nullptr;
    // Traced before the check below, so a binding that cannot be called still shows up in the
    // trace.
    engine.Trace(std::string("ui: ") + eventName + " " + source.object().Path() + " -> " + b.type +
                 "." + b.method + (b.arg ? "(" + std::to_string(*b.arg) + ")" : "()"));
    if (!target || !method) {
      engine.log().Error("NullReferenceError", source.TypeName() + "." + eventName,
                         source.object().Path(),
                         "binding target " + b.type + "." + b.method + " is gone");
      // One broken binding is logged and skipped; the ones after it still run.
      continue;
    }
    // A binding without an argument passes 0.
    engine.Dispatch(*target, b.method.c_str(), [&] { method->call(*target, b.arg.value_or(0)); });
  }
}

void FieldCodec<UiEvent>::Read(const Json& j, UiEvent& out, const LoadContext& ctx) {
  ctx.Expect(j.is_array(), "an array of bindings");
  UiEvent event;
  // A copy whose pointer moves to the part being checked, so an error names the exact spot: for
  // the second binding's type, the list's own pointer plus "/1/type".
  LoadContext at(ctx);
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string base = ctx.pointer() + "/" + std::to_string(i);
    at.set_pointer(base);
    const Json& item = j[i];
    at.Expect(item.is_object(), "a binding {target, type, method[, arg]}");
    for (const auto& [key, value] : item.items())
      if (key != "target" && key != "type" && key != "method" && key != "arg") {
        at.set_pointer(base + "/" + key);
        at.Fail("unknown key; a binding has target, type, method and arg");
      }
    UiBinding binding;
    at.set_pointer(base + "/target");
    if (!item.contains("target")) at.Fail("missing; a binding names its target object");
    binding.target = &at.ResolveObject(item["target"]);
    at.set_pointer(base + "/type");
    at.Expect(item.contains("type") && item["type"].is_string(), "a component type name");
    binding.type = item["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Global().Find(binding.type);
    // The code after this uses `type` unchecked, so it relies on Fail not returning; the method
    // check below does the same.
    if (!type) at.Fail("unknown component type \"" + binding.type + "\"");
    if (!type->FindOn(*binding.target))
      at.Fail("object \"" + binding.target->Path() + "\" has no " + binding.type);
    at.set_pointer(base + "/method");
    at.Expect(item.contains("method") && item["method"].is_string(), "a method name");
    binding.method = item["method"].get<std::string>();
    const MethodInfo* method = type->FindMethod(binding.method);
    if (!method) at.Fail(binding.type + " has no bindable method \"" + binding.method + "\"");
    at.set_pointer(base + "/arg");
    if (item.contains("arg")) {
      if (!method->takesInt) at.Fail(binding.type + "." + binding.method + " takes no argument");
      int arg = 0;
      FieldCodec<int>::Read(item["arg"], arg, at);
      binding.arg = arg;
    } else if (method->takesInt) {
      at.Fail("missing; " + binding.type + "." + binding.method + " takes an integer argument");
    }
    event.bindings.push_back(std::move(binding));
  }
  // Assigned only once the whole list has been read, so `out` never holds part of a list.
  out = std::move(event);
}

Json FieldCodec<UiEvent>::Dump(const UiEvent& v) {
  Json a = Json::array();
  for (const auto& b : v.bindings) {
    Json item = {{"target", FieldCodec<Ref<SceneObject>>::Dump(b.target)},
                 {"type", b.type},
                 {"method", b.method}};
    // The key is left out when there is no argument, because Read rejects `arg` on a method that
    // takes none.
    if (b.arg) item["arg"] = *b.arg;
    a.push_back(std::move(item));
  }
  return a;
}

}  // namespace engine
