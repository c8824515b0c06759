#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/scene/internal/dump.h is internal to the platform; game code includes only the engine's public headers"
#endif
// The state dump: what a run script's `dump` prints, as one line of JSON.

#include <string>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/core/json.h"

namespace engine {

/// One object: path, tag, activeSelf, activeInHierarchy, position and components, each with
/// type, enabled, its registered fields and its runtime state.
Json DumpObject(const SceneObject& object);

/// frame, time, scene, prefs, objects and log. Other layers add their own sections (ads).
Json DumpEngine(Engine& engine);

/// The dump as one line of JSON text. Always valid JSON: bytes that are not UTF-8 (a key put
/// into the store by hand) show as U+FFFD.
std::string DumpText(const Json& dump);

}  // namespace engine
