#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/scene/internal/scene_loader.h is internal to the platform; game code includes only the engine's public headers"
#endif
// Scene files (JSON) to scenes. The format is documented in content/README.md.
//
// Loading is in two steps: parsing the text (done off the main thread for asynchronous
// loads), and building, which creates the objects, then the components, then reads every
// field, checking each against the component registry. Any error throws SceneLoadError and
// the half-built scene is discarded, so a bad file never leaves a partial scene behind.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/core/json.h"
#include "platform/engine/scene/scene.h"

namespace engine {

/// Reads and parses a scene file; throws SceneLoadError for a file that is missing or not a
/// regular file, and for bad JSON (with its byte offset).
Json ReadSceneFile(const std::filesystem::path& file);
/// Parses scene text; `fileLabel` names it in errors. Throws SceneLoadError.
Json ParseSceneText(std::string_view text, const std::string& fileLabel);

/// Builds a scene named `sceneName` from parsed data; `fileLabel` names it in errors.
std::unique_ptr<Scene> BuildScene(const Json& data, const std::string& sceneName,
                                  const std::string& fileLabel);

}  // namespace engine
