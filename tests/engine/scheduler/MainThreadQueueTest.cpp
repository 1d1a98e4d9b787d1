/*
 * Checks a queue that holds tasks until it is drained. Posting only stores a task; a drain runs
 * the stored ones in order and leaves alone what is posted meanwhile. Each test uses a queue of
 * its own, so no task comes from elsewhere.
 */
#include "engine/scheduler/MainThreadQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace roost {
namespace {

using ::testing::ElementsAre;

TEST(MainThreadQueueTest, DrainRunsWhatWasPostedInOrderAndOnlyOnce) {
  MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.post([&] { ran.push_back("a"); });
  queue.post(nullptr);
  queue.post([&] { ran.push_back("b"); });
  EXPECT_EQ(queue.pendingCount(), 2u) << "an empty task is not kept";
  EXPECT_TRUE(ran.empty()) << "posting runs nothing";
  queue.drain();
  // The second drain finds nothing, so "a" and "b" appear once each.
  queue.drain();
  EXPECT_THAT(ran, ElementsAre("a", "b"));
  EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(MainThreadQueueTest, TaskPostedDuringADrainWaitsForTheNextOne) {
  MainThreadQueue queue;
  std::vector<std::string> ran;
  // A task that posts itself again would make a drain that never ends.
  std::function<void()> again = [&] {
    ran.push_back("again");
    queue.post(again);
  };
  queue.post(again);
  queue.post([&] { ran.push_back("second"); });
  queue.drain();
  EXPECT_THAT(ran, ElementsAre("again", "second"));
  // The one task left is the one that "again" posted while it ran; "second" was already waiting
  // and did run.
  EXPECT_EQ(queue.pendingCount(), 1u);
  queue.drain();
  EXPECT_THAT(ran, ElementsAre("again", "second", "again"));
  EXPECT_EQ(queue.pendingCount(), 1u);
}

}  // namespace
}  // namespace roost
