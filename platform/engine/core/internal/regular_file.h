#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/core/internal/regular_file.h is internal to the platform; game code includes only the engine's public headers"
#endif
// Reading a data file (scene, build list, script, resource) whole. Only a regular file is
// read: a folder, a FIFO, a device or a socket is refused at once, so a misplaced name never
// blocks the run or reads as empty.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// Why a file could not be read: "is a folder, not a file", "cannot be read: No such file or
/// directory". The caller puts the file's name and its own prefix in front.
class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The bytes of the regular file at `path`. Throws FileReadError otherwise.
std::string ReadRegularFile(const std::filesystem::path& path);

}  // namespace engine
