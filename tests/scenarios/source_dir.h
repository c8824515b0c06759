#pragma once
// Where the repository is: CTest passes it in FINISHLINE_SOURCE_DIR; by hand, the current folder.

#include <cstdlib>
#include <filesystem>

namespace scenario {

inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("FINISHLINE_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

}  // namespace scenario
