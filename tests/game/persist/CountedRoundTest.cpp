// A round's count left behind by a kill, completed at the next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Clock.h"
#include "CountedRound.h"
#include "GameState.h"
#include "Globals.h"
#include "Inventory.h"
#include "Matrixi.h"
#include "PersistTestSupport.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileSystem.h"
#include "support/CaseName.h"

namespace {

using persist_test::bytes;
using persist_test::writePlainRecord;

// [insane, 1000 points, 1700000000, 6 coins, 10 coins before, no entry before]
const char* const kInsaneRound = "96 01 CD 03 E8 CE 65 53 F1 00 CA 40 C0 00 00 CA 41 20 00 00 00";

struct LeftOverCase {
  const char* name;
  std::string record;        // plain, or damaged bytes
  float coinsInTheFile;      // the inventory's coins as the kill left them
  std::vector<int> history;  // the insane history as the kill left it
  float coinsAfter;          // once completed
  std::vector<int> historyAfter;
  bool roundCleared;  // the insane round saved before is gone
  bool damageReported;
};

void PrintTo(const LeftOverCase& c, std::ostream* out) {
  *out << c.name;
}

class CountedRoundTest : public persist_test::PersistTest {
 protected:
  static std::vector<int> values(const ScoreHistory* history) {
    std::vector<int> result;
    for (const ScoreHistoryItem& item : history->getScoreList()) result.push_back(item.getValue());
    return result;
  }
  static bool saveRound(GameState* state, float points) {
    const Matrixi board(7, 7, 0);
    const int colors[] = {0, 1, 2, 3};
    const Arrayi string(4, colors);
    const Clock clock(9);
    const Score score(points);
    return state->save(&board, &string, &clock, &score);
  }
};

class LeftOverTest : public CountedRoundTest, public ::testing::WithParamInterface<LeftOverCase> {};

// The record names the insane mode while the settings play classic: the
// insane files change, the classic ones are never made.
TEST_P(LeftOverTest, ALeftOverCountIsCompletedOnceInTheModeItNames) {
  const LeftOverCase& c = GetParam();
  util::Date::setTimeSource([] { return 1700000000; });
  Inventory::create(Inventory::kFileName)->setMoney(c.coinsInTheFile);
  ScoreHistory* history = ScoreHistory::create("score-history.insane");
  for (int value : c.history) history->addScore(value);
  ASSERT_TRUE(saveRound(GameState::create("game-state.insane"), 1000));
  writePlainRecord(file(CountedRound::kFileName), c.record);
  reports.clear();

  CountedRound::completeLeftOver();

  EXPECT_FALSE(roost::FileSystem::current()->isFileExist(file(CountedRound::kFileName)));
  EXPECT_FLOAT_EQ(Inventory::create(Inventory::kFileName)->getMoney(), c.coinsAfter);
  EXPECT_EQ(values(ScoreHistory::create("score-history.insane")), c.historyAfter);
  EXPECT_EQ(GameState::create("game-state.insane")->loadable(), !c.roundCleared);
  EXPECT_FALSE(roost::FileSystem::current()->isFileExist(file("score-history.classic")));
  EXPECT_FALSE(roost::FileSystem::current()->isFileExist(file("game-state.classic")));
  EXPECT_EQ(!reports.warnings().empty(), c.damageReported);
}

const LeftOverCase kLeftOvers[] = {
    {"NothingDoneYet", bytes(kInsaneRound), 10, {}, 16, {1000}, true, false},
    {"CoinsPaid", bytes(kInsaneRound), 16, {}, 16, {1000}, true, false},
    {"CoinsPaidAndScoreEntered", bytes(kInsaneRound), 16, {1000}, 16, {1000}, true, false},
    // Another count's coins came in since: these are not its coins.
    {"CoinsThatAreNeitherBeforeNorAfter", bytes(kInsaneRound), 12, {}, 12, {1000}, true, false},
    // An entry of the same points and second that was there before the count.
    {"AnEqualEntryFromBefore",
     bytes("96 01 CD 03 E8 CE 65 53 F1 00 CA 40 C0 00 00 CA 41 20 00 00 01"),
     10,
     {1000},
     16,
     {1000, 1000},
     true,
     false},
    {"NoRound",
     bytes("96 FF 00 00 CA 00 00 00 00 CA 00 00 00 00 00"),
     10,
     {},
     10,
     {},
     false,
     false},
    {"Damaged", bytes("96 01 CD 03"), 10, {}, 10, {}, false, true},
};

INSTANTIATE_TEST_SUITE_P(Stops, LeftOverTest, ::testing::ValuesIn(kLeftOvers),
                         roost::testing::CaseName());

// The record cannot be deleted (but written over): it must not clear the
// round saved after the count when the game starts again.
TEST_F(CountedRoundTest, ARecordThatCannotBeDeletedCountsNothingAgain) {
  const roost::FileCallGate previous =
      roost::setFileCallGate([this](roost::FileCall call, const std::string& path) {
        return !(call == roost::FileCall::Remove && path == file(CountedRound::kFileName));
      });
  CountedRound::count(1000);
  roost::setFileCallGate(previous);
  ASSERT_TRUE(saveRound(globals::gameState(), 40));
  globals::resetForTests();

  CountedRound::completeLeftOver();

  EXPECT_FALSE(roost::FileSystem::current()->isFileExist(file(CountedRound::kFileName)));
  EXPECT_TRUE(globals::gameState()->loadable()) << "the round saved after the count waits";
  EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), 5);
  EXPECT_EQ(globals::scoreHistory()->getScoreList().size(), 1u);
}

}  // namespace
