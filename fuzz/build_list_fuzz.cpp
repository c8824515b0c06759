// libFuzzer harness: any bytes as content/build.json, read as the engine reads it from a
// content folder. A load error is the expected answer to bad data; anything else is a fault.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/engine/core/errors.h"
#include "platform/engine/scene/internal/build_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Paths in the list are resolved against a real folder, as they are at a run.
  static const std::filesystem::path root =
      std::filesystem::canonical(std::filesystem::temp_directory_path());
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    engine::BuildList::Parse(text, root, root / "build.json");
  } catch (const engine::SceneLoadError&) {
  }
  return 0;
}
