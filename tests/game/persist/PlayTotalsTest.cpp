// The totals of all rounds: what each round and each move adds, and the file
// they are kept in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "PersistTestSupport.h"
#include "PlayTotals.h"

namespace {

using persist_test::bytes;
using persist_test::hex;
using persist_test::plainRecord;
using persist_test::writePlainRecord;

// Adds rounds and groups through one object, then reads them through a second one made from the
// same file, so the expected sums are those that were saved. The remaining cases cover input that
// must not change a total and totals that are already at their limits.
class PlayTotalsTest : public persist_test::PersistTest {
 protected:
  static PlayTotals* totals() { return PlayTotals::create(PlayTotals::kFileName); }
};

TEST_F(PlayTotalsTest, RoundsAndGroupsAddUpAndAreKeptInTheFile) {
  PlayTotals* first = totals();
  EXPECT_EQ(first->getRecord().rounds, 0);
  first->addRound(1.5f);
  // Three groups here and one below make 4, the biggest being 9; the coins are 1.5 + 0.25 = 1.75.
  first->addGroups({4, 9, 6});
  first->addGroups({5});
  first->addRound(0.25f);

  const PlayTotals::Record& record = totals()->getRecord();
  EXPECT_EQ(record.rounds, 2);
  EXPECT_EQ(record.groups, 4);
  EXPECT_EQ(record.biggestGroup, 9) << "a smaller group later leaves the biggest";
  EXPECT_FLOAT_EQ(record.coins, 1.75f);
  // An array of four: 2 rounds, 4 groups, biggest 9, then CA marks a 32-bit float whose bits 3F E0
  // 00 00 are 1.75.
  EXPECT_EQ(hex(plainRecord(file(PlayTotals::kFileName))), "94 02 04 09 CA 3F E0 00 00");
}

TEST_F(PlayTotalsTest, NoGroupWritesNothing) {
  totals()->addGroups({});
  EXPECT_FALSE(loggedFor("save object to file", PlayTotals::kFileName));
}

TEST_F(PlayTotalsTest, ARoundOfNoCoinsCountsAsARound) {
  PlayTotals* played = totals();
  // A NaN or infinity added once would spoil the sum for good, and -1 would lower it, so the round
  // counts but the coins stay at 0.
  for (float coins : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
    played->addRound(coins);
  }
  EXPECT_EQ(played->getRecord().rounds, 4);
  EXPECT_EQ(played->getRecord().coins, 0.0f);
}

// The counts stop at their most, so that the file stays one that loads.
TEST_F(PlayTotalsTest, CountsStopAtTheirMost) {
  // Starts from 999999999 rounds and groups, a biggest group of 49 and 16777215 coins.
  writePlainRecord(file(PlayTotals::kFileName),
                   bytes("94 CE 3B 9A C9 FF CE 3B 9A C9 FF 31 CA 4B 7F FF FF"));
  PlayTotals* full = totals();
  full->addRound(5);
  full->addRound(5);
  // The 60 exceeds the stored 49, which tests the limit on group size along with the one on the
  // count.
  full->addGroups({3, 60});
  const PlayTotals::Record& record = totals()->getRecord();
  EXPECT_EQ(record.rounds, PlayTotals::kMostCount);
  EXPECT_EQ(record.groups, PlayTotals::kMostCount);
  EXPECT_EQ(record.biggestGroup, PlayTotals::kMostGroup);
  EXPECT_EQ(record.coins, PlayTotals::kMostCoins);
  EXPECT_TRUE(reports.warnings().empty());
}

}  // namespace
