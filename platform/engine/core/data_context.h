#pragma once
// Where a reader of content data stands: the subsystem that reads it ("scene", "localization"),
// the file, and the JSON pointer of the value at hand, so that every error names all three:
// `scene: [scenes/level2.json] /objects/3/components/1/target: no object "Canvas/Retry"`.
// Each subsystem throws its own error kind (`Error`, constructed from the message).

#include <filesystem>
#include <optional>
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
  /// Fails at a value below the one at hand: `relative` is "mass" or "torqueCurve/2/0".
  [[noreturn]] void FailAt(const std::string& relative, const std::string& what) const {
    DataContext at(*this);
    at.set_pointer(pointer_ + "/" + relative);
    at.Fail(what);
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

/// Reads a data file and parses it as JSON. Only a regular file is read (a folder or a FIFO is
/// refused at once); the text's arrays and objects nest at most 256 deep and its numbers lie in
/// double range. On a fault returns nothing and says why in `fault` ("is a FIFO, not a regular
/// file", "not valid JSON at byte 12: ...").
std::optional<Json> ReadJsonData(const std::filesystem::path& file, std::string& fault);

/// Reads and parses a JSON file as ReadJsonData does; fails through `ctx` naming the file, with
/// the byte of the first fault of the text.
template <class Error>
Json ReadJsonFile(const std::filesystem::path& file, const DataContext<Error>& ctx) {
  std::string fault;
  std::optional<Json> data = ReadJsonData(file, fault);
  if (!data) ctx.FailFile(fault);
  return std::move(*data);
}

}  // namespace engine
