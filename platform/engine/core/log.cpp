/*
 * Repairs each message to valid UTF-8, tallies it under a mutex, then passes it to the listener.
 * Error only formats its parts and relies on Write, while the readers return copies taken under
 * the same lock.
 */
#include "platform/engine/core/internal/log.h"

#include "platform/engine/core/internal/utf8.h"

namespace engine {

void Log::Error(const std::string& kind, const std::string& where, const std::string& objectPath,
                const std::string& message) {
  Write("error: " + kind + " in " + where + " [" + objectPath + "]: " + message);
}

void Log::Write(std::string line) {
  if (FirstInvalidUtf8(line)) line = RepairUtf8(line);
  std::function<void(const std::string&)> listener;
  {
    std::lock_guard lock(mutex_);
    if (auto it = index_.find(line); it != index_.end()) {
      ++entries_[it->second].count;
    } else if (entries_.size() < kMaxDistinctLines) {
      // The size before the push is the new entry's position, which stays valid because entries
      // are never removed.
      index_.emplace(line, entries_.size());
      entries_.push_back({line, 1});
    } else {
      ++dropped_;
    }
    // Copied here and called after unlocking, so a listener that itself logs does not deadlock.
    listener = listener_;
  }
  if (listener) listener(line);
}

std::vector<Log::Entry> Log::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> Log::Lines() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  lines.reserve(entries_.size() + 1);
  for (const Entry& e : entries_)
    lines.push_back(e.count == 1 ? e.text : e.text + " (" + std::to_string(e.count) + " times)");
  // A line turned away twice counts as two, since its text is not remembered.
  if (dropped_ > 0)
    lines.push_back("log: " + std::to_string(dropped_) + " more lines not kept (over " +
                    std::to_string(kMaxDistinctLines) + " different lines)");
  return lines;
}

void Log::SetListener(std::function<void(const std::string&)> listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

}  // namespace engine
