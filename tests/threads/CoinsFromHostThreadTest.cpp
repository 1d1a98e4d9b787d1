// The offers wall's callback called from threads of the host's own while the
// game runs its frames.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Globals.h"
#include "HostBridge.h"
#include "Inventory.h"
#include "support/HostBridgeFixture.h"

namespace {

using roost::testing::HostBridgeTest;

// Records on which thread each credit is made.
class ThreadCheckingDelegate : public InventoryDelegate {
 public:
  explicit ThreadCheckingDelegate(std::thread::id mainThread) : mainThread_(mainThread) {}
  void inventoryDidEarnMoney(Inventory*, float amount) override {
    ++credits;
    sum += amount;
    if (std::this_thread::get_id() != mainThread_) ++offMainThread;
  }
  int credits = 0;
  double sum = 0;
  int offMainThread = 0;

 private:
  std::thread::id mainThread_;
};

TEST_F(HostBridgeTest, CoinsFromManyThreadsAreCreditedExactlyOnTheMainThread) {
  constexpr int kThreads = 4;
  constexpr int kCallsEach = 1000;
  // Whole coins, so that the float sum is exact in any order.
  auto amount = [](int thread, int call) { return static_cast<float>(thread + 1 + call % 5); };
  double expected = 0;
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kCallsEach; ++i) expected += amount(t, i);
  }

  Inventory* inventory = globals::realInventory();
  // The file is written once at the end rather than after every credit.
  inventory->setEnableCache(true);
  ThreadCheckingDelegate delegate(std::this_thread::get_id());
  inventory->setDelegate(&delegate);

  std::atomic<int> threadsDone{0};
  std::vector<std::thread> hostThreads;
  for (int t = 0; t < kThreads; ++t) {
    hostThreads.emplace_back([&, t] {
      for (int i = 0; i < kCallsEach; ++i) earnMoneyFromHost(amount(t, i));
      threadsDone.fetch_add(1);
    });
  }
  while (threadsDone.load() < kThreads) runFrame();
  for (std::thread& thread : hostThreads) thread.join();
  runFrame();

  EXPECT_EQ(delegate.credits, kThreads * kCallsEach);
  EXPECT_EQ(delegate.offMainThread, 0);
  EXPECT_EQ(delegate.sum, expected);
  EXPECT_EQ(static_cast<double>(inventory->getMoney()), expected);
  inventory->setDelegate(nullptr);
  inventory->setEnableCache(false);
  drainPool();
  EXPECT_EQ(static_cast<double>(Inventory::create(Inventory::kFileName)->getMoney()), expected);
}

}  // namespace
