#pragma once
// The SDK's own thread, on which every SDK event is raised.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace ads {

/// One worker thread that runs the jobs handed to it one at a time, in the order given, and hands
/// each caller back once its job is done. Owned by the SDK core; started by the constructor and
/// joined by Stop or the destructor.
class SdkThread {
 public:
  SdkThread();
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  /// Runs `job` on the worker and returns when it has finished; an exception the job throws is
  /// rethrown here. Called on the worker itself (from a callback inside a job) it runs `job` at
  /// once, so an event handler may use the SDK without waiting on itself. Any thread. Throws
  /// std::logic_error once Stop has begun.
  void Run(const std::function<void()>& job);

  /// Whether the calling thread is the worker.
  bool IsCurrent() const;

  /// Finishes the jobs already handed over, then joins the worker. Idempotent. Not on the worker.
  void Stop();

 private:
  struct Job {
    const std::function<void()>* work;
    bool done = false;
    std::exception_ptr error;
  };

  void Loop();

  std::mutex mu_;
  std::condition_variable work_ready_;
  std::condition_variable job_done_;
  std::deque<Job*> queue_;  // jobs live on their callers' stacks until done
  bool stopping_ = false;
  std::thread worker_;  // last: starts once everything above exists
};

}  // namespace ads
