#include "platform/engine/core/task_queue.h"

#include <utility>

namespace engine {

TaskQueue& TaskQueue::MainLoop() {
  // Never destroyed: a thread posting during process exit must not meet a dead queue.
  static TaskQueue* queue = new TaskQueue;
  return *queue;
}

void TaskQueue::Post(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::vector<TaskQueue::Task> TaskQueue::TakeAll() {
  std::lock_guard lock(mutex_);
  return std::exchange(tasks_, {});
}

void TaskQueue::Clear() {
  std::lock_guard lock(mutex_);
  tasks_.clear();
}

}  // namespace engine
