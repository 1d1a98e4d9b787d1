#include "engine/scheduler/MainThreadQueue.h"

#include <utility>

namespace roost {

MainThreadQueue& MainThreadQueue::current() {
  static MainThreadQueue* const instance = new MainThreadQueue();
  return *instance;
}

void MainThreadQueue::post(Task task) {
  if (!task) return;
  std::function<void()> wake;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(task));
    wake = wake_;
  }
  if (wake) wake();
}

void MainThreadQueue::setWakeHandler(std::function<void()> handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  wake_ = std::move(handler);
}

size_t MainThreadQueue::drain() {
  std::vector<Task> due;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    due.swap(pending_);
  }
  // Run unlocked: a task may post again, and posters must not wait on a task.
  for (Task& task : due) task();
  return due.size();
}

size_t MainThreadQueue::pendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_.size();
}

}  // namespace roost
