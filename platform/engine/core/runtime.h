#pragma once
// What game code reaches of the running engine: static facades over Engine::Current().

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/core/application.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/scene/load_operation.h"

namespace engine {

/// The first active component in the loaded scenes, in scene-data order, that `matches`; or null.
Component* FindFirstActiveMatching(bool (*matches)(const Component&));

/// The first active component of type T in the loaded scene, or an empty handle.
template <class T>
Ref<T> FindFirstActive() {
  Component* found = FindFirstActiveMatching(
      [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  return Ref<T>(static_cast<T*>(found));
}

namespace Scenes {
/// The active scene's name.
std::string ActiveName();
/// Replaces every loaded scene at the next frame boundary (single mode).
void Load(const std::string& name);
/// nullptr for a name the build list lacks.
std::shared_ptr<LoadOperation> LoadAsync(const std::string& name);
}  // namespace Scenes

namespace Prefs {
/// The integer under `key`, or `defaultValue` when the key is missing.
int GetInt(std::string_view key, int defaultValue);
/// Throws PreferenceError, changing nothing, when the store refuses the write.
void SetInt(std::string_view key, int value);
}  // namespace Prefs

Application& App();
/// Game time of the current frame, and the frame's duration, in seconds.
float Time();
float DeltaTime();

}  // namespace engine
