#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace roost {

// Work handed to the main thread by other threads (a host's callback thread,
// say). Posting is safe from any thread at any time; the tasks run on the main
// thread when it drains the queue, which the director does at the start of
// every frame step. Tasks run in the order they were posted. A task posted
// while a drain runs (by a task or by another thread) waits for the next drain,
// so one drain always ends.
class MainThreadQueue {
 public:
  using Task = std::function<void()>;

  MainThreadQueue() = default;
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  // The process-wide queue, made on first use and never destroyed (a thread may
  // still post while the process exits).
  static MainThreadQueue& current();

  // Any thread. An empty task is ignored.
  void post(Task task);
  // Main thread only: runs the tasks posted before the call.
  void drain();
  // Any thread.
  size_t pendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Task> pending_;
};

}  // namespace roost
