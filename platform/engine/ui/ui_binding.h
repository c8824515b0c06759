#pragma once
// A UI event binding: "on this event, run METHOD of the TYPE component on TARGET".

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/registry.h"

namespace engine {

struct UiBinding {
  Ref<SceneObject> target;
  std::string type;
  std::string method;
  /// The integer argument, present exactly when the method takes one.
  std::optional<int> arg;
};
/// The bindings of one UI event, run in order.
struct UiEvent {
  std::vector<UiBinding> bindings;
};

/// Runs each binding of an event in order. A binding whose target or component is gone, and
/// every exception a method throws, is logged; the next binding still runs.
void Fire(const UiEvent& event, const char* eventName, const Component& source);

/// Scene data: `[{"target": "Canvas/Controller", "type": "GameController", "method": "Win"},
/// {"target": "Menu", "type": "MenuController", "method": "SetMobileController", "arg": 2}]`.
/// The loader checks that the target exists, carries the type, and that the type has the method
/// with an argument exactly when the binding gives one.
template <>
struct FieldCodec<UiEvent> {
  static void Read(const Json& j, UiEvent& out, const LoadContext& ctx);
  static Json Dump(const UiEvent& v);
};

}  // namespace engine
