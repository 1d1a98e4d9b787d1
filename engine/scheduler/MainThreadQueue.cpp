#include "engine/scheduler/MainThreadQueue.h"

#include <utility>

namespace roost {

MainThreadQueue& MainThreadQueue::current() {
  static MainThreadQueue* const instance = new MainThreadQueue();
  return *instance;
}

void MainThreadQueue::post(Task task) {
  if (!task) return;
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back(std::move(task));
}

void MainThreadQueue::drain() {
  std::vector<Task> due;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    due.swap(pending_);
  }
  // Run unlocked: a task may post again, and posters must not wait on a task.
  for (Task& task : due) task();
}

size_t MainThreadQueue::pendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_.size();
}

}  // namespace roost
