/*
 * Hands jobs from calling threads to one worker through a queue of pointers, with one mutex
 * guarding the queue, the stop flag and each job's done flag. Run keeps its caller blocked until
 * Loop marks the job done, which is what lets the job stay on the caller's stack.
 */
#include "platform/ads/sdk_thread.h"

#include <stdexcept>

namespace ads {

SdkThread::SdkThread() : worker_([this] { Loop(); }) {}

SdkThread::~SdkThread() {
  Stop();
}

void SdkThread::Run(const std::function<void()>& job) {
  // Queuing from the worker would wait forever, since only the worker could run the job.
  if (IsCurrent()) {
    job();
    return;
  }
  Job handed{&job, false, nullptr};
  std::unique_lock lock(mu_);
  if (stopping_) throw std::logic_error("ads: the SDK has shut down");
  queue_.push_back(&handed);
  work_ready_.notify_one();
  job_done_.wait(lock, [&handed] { return handed.done; });
  lock.unlock();
  if (handed.error) std::rethrow_exception(handed.error);
}

bool SdkThread::IsCurrent() const {
  // worker_ is written once, by the constructor, before any job can reach the worker.
  return std::this_thread::get_id() == worker_.get_id();
}

void SdkThread::Stop() {
  {
    std::lock_guard lock(mu_);
    if (stopping_) return;
    stopping_ = true;
  }
  work_ready_.notify_all();
  worker_.join();
}

void SdkThread::Loop() {
  std::unique_lock lock(mu_);
  for (;;) {
    work_ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every job handed over is done
    Job* job = queue_.front();
    queue_.pop_front();
    lock.unlock();
    try {
      (*job->work)();
    } catch (...) {
      job->error = std::current_exception();
    }
    lock.lock();
    // The worker's last use of the job: once the lock is released the caller may return, and the
    // job goes with its stack frame.
    job->done = true;
    job_done_.notify_all();
  }
}

}  // namespace ads
