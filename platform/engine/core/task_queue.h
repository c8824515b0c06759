#pragma once
// The hand-over to the main loop: any thread posts a task; the main loop runs all tasks posted
// so far at the start of its next frame, in posting order.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class TaskQueue {
 public:
  using Task = std::function<void()>;

  /// The queue of the process's main loop. Lives for the whole process, so a thread that
  /// posts late never reaches a destroyed queue.
  static TaskQueue& MainLoop();

  /// Thread-safe; never blocks for longer than a vector push.
  void Post(Task task);
  /// Takes every task posted so far; called by the main loop.
  std::vector<Task> TakeAll();
  void Clear();

 private:
  std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace engine
