#pragma once
// Where a reader of content data stands: the subsystem that reads it ("scene", "localization"),
// the file, and the JSON pointer of the value at hand, so that every error names all three:
// `scene: [scenes/level2.json] /objects/3/components/1/target: no object "Canvas/Retry"`.
// Each subsystem throws its own error kind (`Error`, constructed from the message).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/core/json.h"

namespace engine {

template <class Error>
class DataContext {
 public:
  DataContext(std::string subsystem, std::string file)
      : subsystem_(std::move(subsystem)), file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  void set_pointer(std::string pointer) { pointer_ = std::move(pointer); }

  /// Throws Error: `subsystem: [file] /pointer: what`.
  [[noreturn]] void Fail(const std::string& what) const {
    throw Error(subsystem_ + ": [" + file_ + "] " + (pointer_.empty() ? "/" : pointer_) + ": " +
                what);
  }
  /// Fails unless `ok`, the value having the JSON type `expected` describes.
  void Expect(bool ok, const char* expected) const {
    if (!ok) Fail(std::string("expected ") + expected);
  }
  /// Throws Error about the file as a whole: `subsystem: [file] what`.
  [[noreturn]] void FailFile(const std::string& what) const {
    throw Error(subsystem_ + ": [" + file_ + "] " + what);
  }

 private:
  std::string subsystem_;
  std::string file_;
  std::string pointer_;
};

/// Reads and parses a JSON file; fails through `ctx` when the file cannot be read, and with the
/// byte offset of the first fault when it is not JSON.
template <class Error>
Json ReadJsonFile(const std::filesystem::path& file, const DataContext<Error>& ctx) {
  std::ifstream in(file, std::ios::binary);
  if (!in) ctx.FailFile("cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    ctx.FailFile("not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what());
  }
}

}  // namespace engine
