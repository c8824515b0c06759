#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/core/internal/log.h is internal to the platform; game code includes only the engine's public headers"
#endif
// The engine log: one line per error caught at a dispatch, plus platform messages.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  /// `error: NullReferenceError in GameController.Start [Level/Controller]: empty reference`
  void Error(const std::string& kind, const std::string& where, const std::string& objectPath,
             const std::string& message);
  /// A platform message that is not a caught exception (`scene: [x.json] ...`).
  void Write(std::string line);

  /// Every line so far, oldest first.
  std::vector<std::string> Lines() const;
  /// Called with each new line; set by the runner for --trace. May be called from any thread.
  void SetListener(std::function<void(const std::string&)> listener);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace engine
