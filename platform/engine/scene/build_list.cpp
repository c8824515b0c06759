/*
 * Turns the content folder's build.json into an ordered list of scenes, each with a resolved file
 * path. Load finds and reads the file, then hands its text to Parse, which throws at the first bad
 * entry, so a partial list is never returned. FromData takes scene data directly and touches no
 * files. Find searches the finished list in order.
 */
#include "platform/engine/scene/internal/build_list.h"

#include <set>

#include "platform/engine/core/errors.h"
#include "platform/engine/core/internal/json_text.h"
#include "platform/engine/core/internal/regular_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty pointer drops that part of the message, for errors about the file as a whole.
[[noreturn]] void Fail(const fs::path& file, const std::string& pointer, const std::string& what) {
  throw SceneLoadError("content: [" + file.string() + "] " +
                       (pointer.empty() ? "" : pointer + ": ") + what);
}

// Compares whole path components, so with dir /a/content the file /a/content2/x.json is not
// inside. The test is purely textual: both paths must already be resolved.
bool IsInside(const fs::path& file, const fs::path& dir) {
  auto [d, f] = std::mismatch(dir.begin(), dir.end(), file.begin(), file.end());
  return d == dir.end();
}

}  // namespace

BuildList BuildList::Load(const fs::path& contentDir) {
  std::error_code ec;
  if (!fs::is_directory(contentDir, ec))
    throw SceneLoadError("content: [" + contentDir.string() +
                         "] is not a folder; pass the content folder with --content DIR");
  // Parse compares resolved scene paths with this root; with a link left in it, every scene would
  // seem to lie outside.
  const fs::path root = fs::canonical(contentDir, ec);
  if (ec)
    throw SceneLoadError("content: [" + contentDir.string() + "] cannot be read: " + ec.message());
  const fs::path listFile = root / "build.json";
  std::string text;
  try {
    text = ReadRegularFile(listFile);
  } catch (const FileReadError& e) {
    throw SceneLoadError("content: [" + listFile.string() + "] " + e.what() +
                         "; a content folder holds build.json");
  }
  return Parse(text, root, listFile);
}

BuildList BuildList::Parse(std::string_view text, const fs::path& root, const fs::path& listFile) {
  Json list;
  try {
    list = ParseJsonText(text);
  } catch (const JsonTextError& e) {
    Fail(listFile, "", e.what());
  }
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
    Fail(listFile, "/scenes", "expected an array of {name, file}");
  // first() takes the front entry unchecked, so an empty list has to stop here.
  if (list["scenes"].empty()) Fail(listFile, "/scenes", "expected at least one scene");

  BuildList result;
  std::set<std::string> names;
  for (size_t i = 0; i < list["scenes"].size(); ++i) {
    const std::string at = "/scenes/" + std::to_string(i);
    const Json& item = list["scenes"][i];
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
        !item.contains("file") || !item["file"].is_string())
      Fail(listFile, at, "expected {\"name\": string, \"file\": string}");
    const std::string name = item["name"].get<std::string>();
    if (name.empty()) Fail(listFile, at + "/name", "expected a non-empty scene name");
    if (!names.insert(name).second) Fail(listFile, at + "/name", "scene \"" + name + "\" repeats");
    const fs::path relative = item["file"].get<std::string>();
    // Resolved through the file system so that neither ".." nor a link leaves the folder.
    std::error_code ec;
    // The weak form accepts a path that does not exist, so a missing scene file passes here. With
    // root /c, "../x.json" resolves to /x.json and is refused below.
    const fs::path file = fs::weakly_canonical(root / relative, ec);
    if (ec || relative.is_absolute() || !IsInside(file, root))
      Fail(listFile, at + "/file", "\"" + relative.string() + "\" is outside the content folder");
    result.scenes_.push_back({name, file, relative.string(), std::nullopt});
  }
  return result;
}

BuildList BuildList::FromData(std::vector<std::pair<std::string, Json>> scenes) {
  BuildList result;
  // Nothing is checked here: first() needs at least one scene, and for a repeated name Find
  // returns the earlier entry.
  for (auto& [name, data] : scenes) result.scenes_.push_back({name, {}, name, std::move(data)});
  return result;
}

// The pointer refers into the list's own storage, so it must not outlive the list.
const BuildList::Entry* BuildList::Find(std::string_view name) const {
  for (const auto& e : scenes_)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace engine
