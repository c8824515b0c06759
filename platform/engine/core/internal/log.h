#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/core/internal/log.h is internal to the platform; game code includes only the engine's public headers"
#endif
// The engine log: one line per error caught at a dispatch, plus platform messages.
//
// Memory stays bounded however long a run goes: a line written again (a component that throws
// every frame) is counted, not kept again, and after kMaxDistinctLines different lines further
// new ones are only counted. The listener still hears every line as it is written.

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Log {
 public:
  /// Different lines kept; the ones after are counted in `dropped`.
  static constexpr size_t kMaxDistinctLines = 10000;

  struct Entry {
    std::string text;
    /// How often the line was written, 1 or more.
    long count = 1;
  };

  /// `error: NullReferenceError in GameController.Start [Level/Controller]: empty reference`
  void Error(const std::string& kind, const std::string& where, const std::string& objectPath,
             const std::string& message);
  /// A platform message that is not a caught exception (`scene: [x.json] ...`). Bytes that are
  /// not UTF-8 are replaced, so every line can go into the dump.
  void Write(std::string line);

  /// Each different line once, in the order first written, with how often it was written.
  std::vector<Entry> Entries() const;
  /// The entries as text, oldest first: a line written n > 1 times ends in " (n times)"; a last
  /// line says how many new lines were not kept, if any.
  std::vector<std::string> Lines() const;
  /// Called with each new line; set by the runner for --trace. May be called from any thread.
  void SetListener(std::function<void(const std::string&)> listener);

 private:
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
  long dropped_ = 0;
  std::function<void(const std::string&)> listener_;
};

}  // namespace engine
