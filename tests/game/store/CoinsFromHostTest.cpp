// Coins the host reports from its offers wall: handed to the main thread,
// credited to the player's real inventory, refused when they cannot be right.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Globals.h"
#include "HostBridge.h"
#include "Inventory.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "support/HostBridgeFixture.h"

namespace {

using roost::testing::HostBridgeTest;

// Keeps the calls in order, so a test can check how often earnings were announced as well as the
// inventory and amount passed.
class RecordingDelegate : public InventoryDelegate {
 public:
  void inventoryDidEarnMoney(Inventory* inventory, float amount) override {
    calls.emplace_back(inventory, amount);
  }
  std::vector<std::pair<Inventory*, float>> calls;
};

class CoinsFromHostTest : public HostBridgeTest {
 protected:
  // The delegate is a member of this fixture and dies with it, while the real inventory is reached
  // through globals, so the pointer is cleared before anything else is torn down.
  void TearDown() override {
    globals::realInventory()->setDelegate(nullptr);
    HostBridgeTest::TearDown();
  }

  // The money as the file holds it, read by a fresh inventory.
  float savedMoney() {
    drainPool();
    Inventory* saved = Inventory::create(Inventory::kFileName);
    // The money is copied into a local before the second drain, because the pool may hold the last
    // reference to `saved`.
    const float money = saved->getMoney();
    drainPool();
    return money;
  }

  RecordingDelegate delegate;
};

TEST_F(CoinsFromHostTest, CreditWaitsForTheNextFrameAndTellsTheDelegate) {
  Inventory* inventory = globals::realInventory();
  inventory->setDelegate(&delegate);
  // This only queues the credit. The money stays at 0 until runFrame() lets the main thread's
  // queue run.
  earnMoneyFromHost(12.5f);
  EXPECT_EQ(inventory->getMoney(), 0.0f) << "nothing is touched off the main thread's frame";
  runFrame();
  EXPECT_EQ(inventory->getMoney(), 12.5f);
  EXPECT_EQ(savedMoney(), 12.5f);
  ASSERT_EQ(delegate.calls.size(), 1u);
  EXPECT_EQ(delegate.calls[0], std::make_pair(inventory, 12.5f));
}

TEST_F(CoinsFromHostTest, RefusesAmountsThatCannotBeRightAndChangesNothing) {
  struct Case {
    float amount;
    const char* line;
  };
  // 1000000.0625 is the next float above one million, where neighbouring floats lie 1/16 apart;
  // with six significant digits it prints as 1e+06.
  const std::vector<Case> cases = {
      {std::numeric_limits<float>::quiet_NaN(), "coins from the host refused: nan"},
      {std::numeric_limits<float>::infinity(), "coins from the host refused: inf"},
      {-std::numeric_limits<float>::infinity(), "coins from the host refused: -inf"},
      {-1, "coins from the host refused: -1"},
      {-0.01f, "coins from the host refused: -0.01"},
      {1000000.0625f, "coins from the host refused: 1e+06"},
      {std::numeric_limits<float>::max(), "coins from the host refused: 3.40282e+38"},
  };
  Inventory* inventory = globals::realInventory();
  // A starting balance other than zero shows a refused amount that was added as well as one that
  // reset the money.
  inventory->setMoney(7);
  inventory->setDelegate(&delegate);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Drops the lines of earlier steps, so the refusal and the absence of a save are judged for
    // this amount alone.
    reports.clear();
    earnMoneyFromHost(c.amount);
    runFrame();
    EXPECT_TRUE(reports.logged(c.line));
    EXPECT_FALSE(reports.logged("save object to file: " + dir.file(Inventory::kFileName)));
    EXPECT_TRUE(reports.assertions().empty());
  }
  EXPECT_EQ(inventory->getMoney(), 7.0f);
  EXPECT_EQ(savedMoney(), 7.0f);
  EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(CoinsFromHostTest, TakesEverythingUpToTheCeiling) {
  Inventory* inventory = globals::realInventory();
  earnMoneyFromHost(0);
  runFrame();
  EXPECT_EQ(inventory->getMoney(), 0.0f);
  EXPECT_FALSE(reports.logged("save object to file: " + dir.file(Inventory::kFileName)))
      << "no coins, nothing to save";
  // Both reports wait for the same frame. Their sum passes the ceiling and is still credited, so
  // the limit applies to one report and not to the balance.
  earnMoneyFromHost(kMaxCoinsFromHost);
  earnMoneyFromHost(0.25f);
  runFrame();
  EXPECT_EQ(inventory->getMoney(), kMaxCoinsFromHost + 0.25f);
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(CoinsFromHostTest, CoinsReachThePlayersInventoryDuringTheTutorial) {
  globals::setTutorial(true);
  Inventory* tutorialInventory = globals::inventory();
  // Guards the test itself: if both calls gave the same object, the checks below could not tell
  // where the coins went.
  ASSERT_NE(tutorialInventory, globals::realInventory());
  globals::realInventory()->setDelegate(&delegate);
  earnMoneyFromHost(3);
  runFrame();
  EXPECT_EQ(globals::realInventory()->getMoney(), 3.0f);
  EXPECT_EQ(tutorialInventory->getMoney(), 0.0f);
  EXPECT_EQ(delegate.calls.size(), 1u);
  globals::setTutorial(false);
  EXPECT_EQ(globals::inventory()->getMoney(), 3.0f);
  EXPECT_EQ(savedMoney(), 3.0f);
}

TEST_F(CoinsFromHostTest, PointsAskedForInTheStoreArriveAtTheStoresDelegate) {
  host.channelName = "google";
  host.versionCode = 12;
  // The host answers the request by reporting 4 coins at once, so the credit is queued inside
  // updatePointsWhenInStore() and lands in the following runFrame(). Channel "google" with version
  // 12 counts as reviewed, which the request needs.
  host.onUpdatePoints = [] { earnMoneyFromHost(4); };
  setInStore(true);
  globals::inventory()->setDelegate(&delegate);
  updatePointsWhenInStore();
  runFrame();
  ASSERT_EQ(delegate.calls.size(), 1u);
  EXPECT_EQ(delegate.calls[0].second, 4.0f);
  EXPECT_EQ(globals::inventory()->getMoney(), 4.0f);
}

}  // namespace
