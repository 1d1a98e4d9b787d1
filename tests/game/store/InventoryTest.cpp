// Coins and item amounts, the tutorial's stand-in, and the coins a score earns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "FakeInventory.h"
#include "GameSetting.h"
#include "Globals.h"
#include "Inventory.h"
#include "PersistTestSupport.h"
#include "Store.h"
#include "engine/base/Log.h"
#include "engine/platform/PlistFixtures.h"

namespace {

using persist_test::bytes;
using persist_test::fileBytes;
using persist_test::hex;
using persist_test::plainRecord;
using persist_test::raw;
using persist_test::writePlainRecord;

class RecordingDelegate : public InventoryDelegate {
 public:
  void inventoryDidEarnMoney(Inventory* inventory, float amount) override {
    calls.emplace_back(inventory, amount);
  }
  std::vector<std::pair<Inventory*, float>> calls;
};

// Tests here read results back by creating a second inventory on the same file: the first object
// answers from memory, the second from what was saved. A change that is made but not saved
// therefore fails.
class InventoryTest : public persist_test::PersistTest {
 protected:
  // The catalogue lists the stop watch and the cut tail, which the fixed prices
  // put at 5 and 7 coins.
  void SetUp() override {
    const std::string catalogue = file("store.plist");
    // The stream is a temporary that closes at the end of this statement, so the whole catalogue
    // is on disk before Store::create reads it.
    std::ofstream(catalogue) << roost::testing::xmlPlist(
        "<dict><key>catalog</key><dict><key>stop-watch</key><dict>"
        "<key>name</key><string>Stop watch</string></dict><key>cut-tail</key><dict>"
        "<key>name</key><string>Cut tail</string></dict></dict></dict>");
    store = Store::create(catalogue);
    store->retain();
  }
  void TearDown() override {
    store->release();
    PersistTest::TearDown();
  }

  Store* store = nullptr;

  // Builds a new object on each call. Without a save file it starts with 0 coins and no items;
  // otherwise with what the file holds.
  Inventory* inventory() { return Inventory::create(Inventory::kFileName); }
  // A new player's inventory, with `money` coins and nothing logged yet.
  Inventory* inventoryWithMoney(float money) {
    // The order matters: the file of the case before must be gone before create, or its coins and
    // items would load again. Clearing the reports lets a loop count assertions per case.
    reports.clear();
    std::filesystem::remove(file(Inventory::kFileName));
    Inventory* items = inventory();
    items->setMoney(money);
    return items;
  }
  bool fileExists() const { return std::filesystem::exists(file(Inventory::kFileName)); }
};

// Neither creating an inventory nor reading its coins writes a file. The first amountForItem for a
// key makes an entry with two units and saves it, so a question about an item has an effect.
TEST_F(InventoryTest, NewPlayerHasNoMoneyAndTwoOfEachItemOnceAsked) {
  Inventory* items = inventory();
  EXPECT_EQ(items->getMoney(), 0.0f);
  EXPECT_FALSE(fileExists());
  EXPECT_EQ(items->amountForItem("cut-tail"), 2);
  EXPECT_EQ(items->amountForItem("omni-egg"), 2);
  EXPECT_TRUE(fileExists());
  const auto& stored = inventory()->getItems();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored.at("cut-tail").getAmount(), 2);
  EXPECT_EQ(stored.at("cut-tail").description(), "cut-tail:2");
}

TEST_F(InventoryTest, BuyingPaysPriceTimesAmountTimesDiscount) {
  struct Purchase {
    float money;
    float discount;
    bool bought;
    float moneyAfter;
  };
  // Three stop watches cost 15 coins. 20 leaves 5 and 15 is just enough, 14.9 is too little, and
  // with discount 0.5 the price falls to 7.5, which empties a purse of 7.5.
  const std::vector<Purchase> purchases = {
      {20, 1, true, 5}, {15, 1, true, 0}, {14.9f, 1, false, 14.9f}, {7.5f, 0.5f, true, 0}};
  for (const Purchase& purchase : purchases) {
    SCOPED_TRACE(purchase.money);
    std::filesystem::remove(file(Inventory::kFileName));
    Inventory* items = inventory();
    items->setMoney(purchase.money);
    // Taken after setMoney, which saves, so that a refused purchase can be shown to leave the file
    // byte for byte the same.
    const std::string before = fileBytes(file(Inventory::kFileName));
    EXPECT_EQ(items->buyItemFromStore("stop-watch", store, 3, purchase.discount), purchase.bought);
    EXPECT_EQ(items->getMoney(), purchase.moneyAfter);
    if (purchase.bought) {
      // Three, not five: buying an item nobody has asked for yet starts its entry at 0, without
      // the two units amountForItem hands out.
      EXPECT_EQ(items->amountForItem("stop-watch"), 3);
      EXPECT_EQ(inventory()->getMoney(), purchase.moneyAfter);
    } else {
      EXPECT_EQ(fileBytes(file(Inventory::kFileName)), before);
      // A refusal must not leave an entry behind, since an entry with 0 units would keep the
      // player from getting the first two.
      EXPECT_TRUE(items->getItems().empty());
    }
  }
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(InventoryTest, BuyingAddsToTheUnitsOwned) {
  Inventory* items = inventory();
  items->setMoney(100);
  // This question creates the entry with two units; the purchase then adds three to it, which
  // makes the five in the file.
  EXPECT_EQ(items->amountForItem("stop-watch"), 2);
  EXPECT_TRUE(items->buyItemFromStore("stop-watch", store, 3, 1));
  EXPECT_EQ(inventory()->amountForItem("stop-watch"), 5);
}

TEST_F(InventoryTest, ItemTheCatalogueLacksCannotBeBought) {
  Inventory* items = inventory();
  items->setMoney(100);
  EXPECT_FALSE(items->buyItemFromStore("omni-egg", store, 1, 1));
  EXPECT_EQ(items->getMoney(), 100.0f);
  EXPECT_TRUE(items->getItems().empty());
}

TEST_F(InventoryTest, WithoutAStoreNothingCanBeBought) {
  Inventory* items = inventory();
  items->setMoney(100);
  EXPECT_FALSE(items->buyItemFromStore("stop-watch", nullptr, 1, 1));
  EXPECT_EQ(items->getMoney(), 100.0f);
}

TEST_F(InventoryTest, BadPurchaseArgumentsAreReported) {
  Inventory* items = inventory();
  items->setMoney(100);
  items->buyItemFromStore("stop-watch", store, 0, 1);
  items->buyItemFromStore("stop-watch", store, 1, 1.5f);
  ASSERT_EQ(reports.assertions().size(), 2u);
  for (const std::string& text : reports.assertions()) {
    // rfind with start 0 can match only at the very beginning, so this is a prefix test; the line
    // number that follows is left open.
    EXPECT_EQ(text.rfind("Classes/Inventory function:buyItemFromStore line:", 0), 0u);
  }
}

TEST_F(InventoryTest, CoinsCountInHundredthsAsTheStoreShowsThem) {
  struct Savings {
    const char* name;
    std::vector<float> earnings;
    bool buysSevenCoins;
    float moneyAfter;
  };
  // The cut tail costs 7 coins, or 700 hundredths. 6.99999905 rounds to 700 and buys, 6.99 is 699
  // and does not, and 7.004 rounds to 700 and keeps the 0.004 left over.
  const std::vector<Savings> cases = {
      // 0.7 added ten times is 6.99999905 as a float.
      {"ten rounds of 140 points", std::vector<float>(10, 140 * 0.005f), true, 0},
      {"a hundredth short", {6.99f}, false, 6.99f},
      {"a little over", {7.004f}, true, 7.004f - 7}};
  for (const Savings& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file(Inventory::kFileName));
    Inventory* items = inventory();
    // The rounds are earned one by one, since ten additions build up a rounding error that a
    // single earning of 7 would not have.
    for (float coins : c.earnings) items->earnMoney(coins);
    EXPECT_EQ(items->buyItemFromStore("cut-tail", store, 1, 1), c.buysSevenCoins);
    EXPECT_FLOAT_EQ(items->getMoney(), c.moneyAfter);
    // A bare subtraction would give 6.99999905 - 7, slightly below 0, and coins may not be
    // negative.
    EXPECT_GE(items->getMoney(), 0.0f);
    EXPECT_FLOAT_EQ(inventory()->getMoney(), c.moneyAfter);
  }
}

TEST_F(InventoryTest, BadPurchasesAndEarningsChangeNothing) {
  struct Change {
    const char* name;
    float money;
    std::function<bool(Inventory*)> apply;  // the answer of a purchase, else false
    size_t assertions;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float most = std::numeric_limits<float>::max();
  const std::vector<Change> changes = {
      {"amount -1", 100,
       [this](Inventory* i) { return i->buyItemFromStore("stop-watch", store, -1, 1); }, 1},
      {"amount 0", 100,
       [this](Inventory* i) { return i->buyItemFromStore("stop-watch", store, 0, 1); }, 1},
      {"discount NaN", 100,
       [this, nan](Inventory* i) { return i->buyItemFromStore("stop-watch", store, 1, nan); }, 1},
      {"discount 1.5", 100,
       [this](Inventory* i) { return i->buyItemFromStore("stop-watch", store, 1, 1.5f); }, 1},
      {"discount -0.5", 100,
       [this](Inventory* i) { return i->buyItemFromStore("stop-watch", store, 1, -0.5f); }, 1},
      {"earning past the most coins", Inventory::kMostMoney,
       [most](Inventory* i) {
         // Far above the limit while the purse is already full, so nothing can be added. The
         // lambda answers false to fit the check shared with the purchases.
         i->earnMoney(most);
         return false;
       },
       0}};
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    Inventory* items = inventoryWithMoney(c.money);
    // Asked before the bytes are taken, because the first question adds an entry and saves. Asked
    // only afterwards, it would itself change the file compared below.
    items->amountForItem("stop-watch");
    const std::string before = fileBytes(file(Inventory::kFileName));
    EXPECT_FALSE(c.apply(items));
    EXPECT_EQ(reports.assertions().size(), c.assertions);
    EXPECT_EQ(items->getMoney(), c.money);
    EXPECT_EQ(items->amountForItem("stop-watch"), 2);
    EXPECT_EQ(fileBytes(file(Inventory::kFileName)), before);
    EXPECT_EQ(inventory()->getMoney(), c.money) << "the file still loads";
  }
}

TEST_F(InventoryTest, UsingTakesUnitsWhileThereAreEnough) {
  Inventory* items = inventory();
  EXPECT_FALSE(items->useItem("cut-tail", 1));  // never asked for: no entry
  EXPECT_EQ(items->amountForItem("cut-tail"), 2);
  EXPECT_TRUE(items->useItem("cut-tail", 2));
  EXPECT_FALSE(items->useItem("cut-tail", 1));
  // Still 0 after loading: two units come with a new entry only, so a used-up item is not
  // refilled.
  EXPECT_EQ(inventory()->amountForItem("cut-tail"), 0);
  // Zero units is a caller's mistake and is reported, while asking for more than there are just
  // gives false, as the count of one shows.
  items->useItem("cut-tail", 0);
  ASSERT_EQ(reports.assertions().size(), 1u);
  EXPECT_EQ(reports.assertions()[0].rfind("Classes/Inventory function:useItem line:", 0), 0u);
}

TEST_F(InventoryTest, EarningAddsSavesAndTellsTheDelegate) {
  RecordingDelegate delegate;
  Inventory* items = inventory();
  items->setDelegate(&delegate);
  EXPECT_EQ(items->getDelegate(), &delegate);
  items->earnMoney(6.17f);
  EXPECT_EQ(items->getMoney(), 6.17f);
  ASSERT_EQ(delegate.calls.size(), 1u);
  EXPECT_EQ(delegate.calls[0].first, items);
  EXPECT_EQ(delegate.calls[0].second, 6.17f);
  EXPECT_EQ(inventory()->getMoney(), 6.17f);
}

TEST_F(InventoryTest, EarningNothingNeitherSavesNorTellsTheDelegate) {
  RecordingDelegate delegate;
  Inventory* items = inventory();
  items->setDelegate(&delegate);
  // Zero is accepted but has no effect: no file appears and the delegate is not called, so a round
  // without points costs no save.
  items->earnMoney(0);
  EXPECT_TRUE(delegate.calls.empty());
  EXPECT_FALSE(fileExists());
}

TEST_F(InventoryTest, EarningANegativeAmountIsReported) {
  Inventory* items = inventory();
  items->setMoney(10);
  items->earnMoney(-1);
  ASSERT_EQ(reports.assertions().size(), 1u);
  EXPECT_EQ(reports.assertions()[0].rfind("Classes/Inventory function:earnMoney line:", 0), 0u);
}

TEST_F(InventoryTest, EarningSomethingThatIsNoNumberIsRefused) {
  Inventory* items = inventory();
  items->setMoney(10);
  // NaN compares false with every number, so a plain range check can let it through, and once
  // added it would turn the coins into NaN for good.
  items->earnMoney(std::numeric_limits<float>::quiet_NaN());
  items->earnMoney(std::numeric_limits<float>::infinity());
  EXPECT_EQ(items->getMoney(), 10.0f);
}

// Coins are never written outside 0 to Inventory::kMostMoney: a file that
// held them would be damage at the next start.
TEST_F(InventoryTest, CoinsStayWithinWhatAnInventoryHolds) {
  struct Change {
    const char* name;
    float money;
    std::function<void(Inventory*)> apply;
    float moneyAfter;
    size_t delegateCalls;
    const char* line;  // logged, when not null
  };
  // The log line below puts the limit at 16777216, which is 2 to the 24th: up to there a float
  // holds every whole number, so most - 5 is exact.
  const float most = Inventory::kMostMoney;
  // Earning 7 at most - 5 fills the last 5 coins and loses 2. The delegate hears of an earning
  // that changes the coins; at the full purse nothing changes, and setMoney does not call it.
  const std::vector<Change> changes = {
      {"earning up to the most", most - 5, [](Inventory* i) { i->earnMoney(5); }, most, 1, nullptr},
      {"earning beyond the most", most - 5, [](Inventory* i) { i->earnMoney(7); }, most, 1,
       "earnMoney: the coins stop at 16777216.0; 2.000000 coins are lost"},
      {"earning at the most", most, [](Inventory* i) { i->earnMoney(1); }, most, 0, nullptr},
      {"setting beyond the most", 10, [](Inventory* i) { i->setMoney(3e38f); }, most, 0, nullptr},
      {"setting below 0", 10, [](Inventory* i) { i->setMoney(-5); }, 0, 0, nullptr},
      {"setting no number", 10,
       [](Inventory* i) { i->setMoney(std::numeric_limits<float>::quiet_NaN()); }, 10, 0,
       "setMoney: coins that are no number refused"}};
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    Inventory* items = inventoryWithMoney(c.money);
    RecordingDelegate delegate;
    items->setDelegate(&delegate);
    c.apply(items);
    EXPECT_EQ(items->getMoney(), c.moneyAfter);
    EXPECT_EQ(delegate.calls.size(), c.delegateCalls);
    // A null line leaves the log unchecked; it does not mean that nothing may be logged.
    if (c.line) {
      EXPECT_TRUE(reports.logged(c.line));
    }
    EXPECT_EQ(inventory()->getMoney(), c.moneyAfter);
    EXPECT_FALSE(reports.logged("damaged save file")) << "what is written loads again";
  }
}

TEST_F(InventoryTest, APurchaseBeyondTheMostUnitsIsRefused) {
  const int most = InventoryItem::kMostAmount;
  // [100, {"stop-watch": ["stop-watch", most - 3]}]
  writePlainRecord(file(Inventory::kFileName), bytes("92 CA 42 C8 00 00 81") + raw("stop-watch") +
                                                   bytes("92") + raw("stop-watch") +
                                                   bytes(roost::formatString("CE %08X", most - 3)));
  Inventory* items = inventory();
  ASSERT_EQ(items->amountForItem("stop-watch"), most - 3);
  const std::string before = fileBytes(file(Inventory::kFileName));
  // Four units would end at most + 1. They cost 20 of the 100 coins, so it is the unit limit and
  // not the money that refuses, and no part of the order is filled.
  EXPECT_FALSE(items->buyItemFromStore("stop-watch", store, 4, 1));
  EXPECT_TRUE(reports.logged("buyItemFromStore: 4 more units of stop-watch refused; they stop at " +
                             std::to_string(most)));
  EXPECT_EQ(items->getMoney(), 100.0f);
  EXPECT_EQ(fileBytes(file(Inventory::kFileName)), before);
  EXPECT_TRUE(items->buyItemFromStore("stop-watch", store, 3, 1));
  EXPECT_EQ(inventory()->amountForItem("stop-watch"), most);
  EXPECT_EQ(inventory()->getMoney(), 85.0f);
}

TEST_F(InventoryTest, ItemKeyIsStoredTwice) {
  // Called for its effect: the first question saves the new entry, whose bytes are checked next.
  // The key stands there once as the map key and once inside the entry.
  inventory()->amountForItem("omni-egg");
  EXPECT_EQ(hex(plainRecord(file(Inventory::kFileName))),
            "92 CA 00 00 00 00 81 A8 " + hex("omni-egg") + " 92 A8 " + hex("omni-egg") + " 02");
}

TEST_F(InventoryTest, ShortEntriesKeepWhatTheyDoNotReach) {
  // [12.5, {"cut-tail": [], "omni-egg": ["omni-egg"], "stop-watch": ["x", 4]}]
  writePlainRecord(file(Inventory::kFileName), bytes("92 CA 41 48 00 00 83") + raw("cut-tail") +
                                                   bytes("90") + raw("omni-egg") + bytes("91") +
                                                   raw("omni-egg") + raw("stop-watch") +
                                                   bytes("92") + raw("x") + bytes("04"));
  Inventory* items = inventory();
  EXPECT_EQ(items->getMoney(), 12.5f);
  // An entry without an amount reads as 0. It does not get the two units of a new item, because
  // the entry exists.
  EXPECT_EQ(items->amountForItem("cut-tail"), 0);
  EXPECT_EQ(items->amountForItem("omni-egg"), 0);
  EXPECT_EQ(items->amountForItem("stop-watch"), 4);
  // The map key names the entry.
  EXPECT_EQ(items->getItems().at("stop-watch").getKey(), "stop-watch");
  EXPECT_EQ(items->getItems().at("cut-tail").getKey(), "cut-tail");
}

TEST_F(InventoryTest, FakeInventoryNeverTouchesTheDisk) {
  FakeInventory* fake = FakeInventory::create();
  EXPECT_TRUE(loggedFor("load failed", FakeInventory::kFileName));
  EXPECT_EQ(fake->getMoney(), 0.0f);
  fake->setMoney(50);
  EXPECT_EQ(fake->getMoney(), 0.0f);
  EXPECT_FALSE(fake->buyItemFromStore("stop-watch", nullptr, 1, 1));
  RecordingDelegate delegate;
  fake->setDelegate(&delegate);
  fake->earnMoney(5);
  EXPECT_TRUE(delegate.calls.empty());

  // Items do count, in memory: two units at first, gone after two uses, and back to two after
  // reset.
  EXPECT_EQ(fake->amountForItem("cut-tail"), 2);
  EXPECT_TRUE(fake->useItem("cut-tail", 1));
  EXPECT_TRUE(fake->useItem("cut-tail", 1));
  EXPECT_FALSE(fake->useItem("cut-tail", 1));
  fake->reset();
  EXPECT_EQ(fake->amountForItem("cut-tail"), 2);

  // Nothing but the fixture's catalogue.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "store.plist");
  }
}

class MoneyForScoreTest : public persist_test::PersistTest {};

TEST_F(MoneyForScoreTest, FactorFollowsTheCurrentMode) {
  struct Earning {
    GameMode mode;
    float score;
    float coins;
  };
  // The factors are 0.005 for classic, 0.006 for insane and 0.004 for leisure, so 1000 points earn
  // 5, 6 and 4 coins.
  const std::vector<Earning> earnings = {{GAME_MODE_CLASSIC, 1000, 5},
                                         {GAME_MODE_INSANE, 1000, 6},
                                         {GAME_MODE_LEISURE, 1000, 4},
                                         {GAME_MODE_CLASSIC, 1234, 1234 * 0.005f},
                                         {GAME_MODE_CLASSIC, 0, 0}};
  for (const Earning& earning : earnings) {
    SCOPED_TRACE(earning.mode);
    // The macro takes the score alone and reads the mode from the global settings, so the mode has
    // to be set first.
    globals::gameSetting()->setGameMode(earning.mode);
    EXPECT_FLOAT_EQ(MONEY_FOR_SCORE(earning.score), earning.coins);
  }
  EXPECT_NEAR(MONEY_FOR_SCORE(1234), 6.17f, 1e-5f);
}

TEST_F(MoneyForScoreTest, TutorialEarnsAtTheClassicRate) {
  globals::gameSetting()->setGameMode(GAME_MODE_INSANE);
  // The mode stays insane, which would give 6 coins; the tutorial flag overrides it and gives 5.
  globals::setTutorial(true);
  EXPECT_FLOAT_EQ(MONEY_FOR_SCORE(1000), 5);
}

TEST_F(MoneyForScoreTest, UnknownModeEarnsAsClassicAndIsLoggedOnce) {
  globals::gameSetting()->setIntegerForKey("GameMode", 7);
  EXPECT_FLOAT_EQ(MONEY_FOR_SCORE(1000), 5);
  EXPECT_FLOAT_EQ(MONEY_FOR_SCORE(2000), 10);
  int lines = 0;
  for (const std::string& line : reports.logLines()) {
    if (line == "unknown game mode 7, played as classic") ++lines;
  }
  EXPECT_EQ(lines, 1);
}

}  // namespace
