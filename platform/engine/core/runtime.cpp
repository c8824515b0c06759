/*
 * Forwards the free functions game code calls to the running engine. Each call asks
 * Engine::Current() anew and keeps nothing here, so scenes, preferences and the clock have their
 * one home in the engine.
 */
#include "platform/engine/core/runtime.h"

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/prefs/internal/preference_store.h"

namespace engine {

Component* FindFirstActiveMatching(bool (*matches)(const Component&)) {
  return Engine::Current().FindFirstActive(matches);
}

namespace Scenes {

std::string ActiveName() {
  Scene* scene = Engine::Current().activeScene();
  // With no active scene the name is empty, not an error.
  return scene ? scene->name() : std::string();
}

void Load(const std::string& name) {
  Engine::Current().scenes().Load(name);
}

std::shared_ptr<LoadOperation> LoadAsync(const std::string& name) {
  return Engine::Current().scenes().LoadAsync(name);
}

}  // namespace Scenes

namespace Prefs {

int GetInt(std::string_view key, int defaultValue) {
  return Engine::Current().prefs().GetInt(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
  Engine& engine = Engine::Current();
  engine.prefs().SetInt(key, value);
  // Traced after the store has taken the value: a write that throws leaves no trace line.
  engine.Trace("prefs: \"" + std::string(key) + "\" = " + std::to_string(value));
}

}  // namespace Prefs

Application& App() {
  return Engine::Current().app();
}
float Time() {
  return static_cast<float>(Engine::Current().time());
}
float DeltaTime() {
  return static_cast<float>(Engine::Current().deltaTime());
}

}  // namespace engine
