#include "platform/engine/core/internal/log.h"

namespace engine {

void Log::Error(const std::string& kind, const std::string& where, const std::string& objectPath,
                const std::string& message) {
  Write("error: " + kind + " in " + where + " [" + objectPath + "]: " + message);
}

void Log::Write(std::string line) {
  std::function<void(const std::string&)> listener;
  {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
    listener = listener_;
  }
  if (listener) listener(line);
}

std::vector<std::string> Log::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void Log::SetListener(std::function<void(const std::string&)> listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

}  // namespace engine
