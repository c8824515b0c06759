#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/scene/internal/build_list.h is internal to the platform; game code includes only the engine's public headers"
#endif
// The build list: content/build.json maps scene names to scene files. Its first scene is the
// start scene. A scene name is only ever looked up here, never joined into a path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/json.h"

namespace engine {

class BuildList {
 public:
  struct Entry {
    std::string name;
    /// Absolute, normalised, and inside the content folder; empty for a scene given inline.
    std::filesystem::path file;
    /// How errors name the scene's data: the file relative to the content folder.
    std::string label;
    /// Scene data given in code instead of a file (tests).
    std::optional<nlohmann::ordered_json> data;
  };

  /// Reads DIR/build.json: `{"scenes": [{"name": "Menu", "file": "scenes/menu.json"}, ...]}`.
  /// Throws SceneLoadError naming the file when the folder or the list is missing or bad, a
  /// name repeats, or a file path leaves the content folder.
  static BuildList Load(const std::filesystem::path& contentDir);
  /// The list in `text`, as Load reads it from `listFile` in the content folder `root` (an
  /// absolute, canonical path). Throws SceneLoadError.
  static BuildList Parse(std::string_view text, const std::filesystem::path& root,
                         const std::filesystem::path& listFile);

  /// A list of scenes given as data, in order; for tests that need no files.
  static BuildList FromData(std::vector<std::pair<std::string, nlohmann::ordered_json>> scenes);

  const std::vector<Entry>& scenes() const { return scenes_; }
  /// The entry of a scene name, or nothing for a name the list lacks.
  const Entry* Find(std::string_view name) const;
  const Entry& first() const { return scenes_.front(); }

 private:
  std::vector<Entry> scenes_;
};

}  // namespace engine
