// Many threads posting while the main thread drains.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/scheduler/MainThreadQueue.h"

namespace roost {
namespace {

TEST(MainThreadQueueThreadTest, EveryPostRunsOnceOnTheDrainingThreadInEachPostersOrder) {
  constexpr int kThreads = 8;
  constexpr int kPostsEach = 2000;
  MainThreadQueue queue;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Touched by the tasks only, so on the main thread only.
  std::vector<std::vector<int>> ran(kThreads);
  int offMainThread = 0;

  std::atomic<int> postersDone{0};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kPostsEach; ++i) {
        // `t` and `i` are copied because the task may run after the loop has moved on; the
        // captured references stay valid since the last drain comes before the test returns.
        queue.post([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offMainThread;
          ran[t].push_back(i);
        });
        // Reads the count while other threads post and drain, 20 times per poster (i = 0, 100,
        // ..., 1900).
        if (i % 100 == 0) (void)queue.pendingCount();
      }
      postersDone.fetch_add(1);
    });
  }
  while (postersDone.load() < kThreads) queue.drain();
  for (std::thread& poster : posters) poster.join();
  // Picks up posts made after the loop's last drain began; with the posters joined, no more can
  // arrive.
  queue.drain();

  EXPECT_EQ(queue.pendingCount(), 0u);
  EXPECT_EQ(offMainThread, 0);
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    ASSERT_EQ(ran[t].size(), static_cast<size_t>(kPostsEach));
    // The size check above keeps the index in range; order between different posters is left open.
    for (int i = 0; i < kPostsEach; ++i) ASSERT_EQ(ran[t][i], i);
  }
}

}  // namespace
}  // namespace roost
