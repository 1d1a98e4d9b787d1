// Best scores of one mode.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "Date.h"
#include "PersistTestSupport.h"
#include "ScoreHistory.h"
#include "ScoreHistoryItem.h"

namespace {

using persist_test::bytes;
using persist_test::fileBytes;
using persist_test::writePlainRecord;

// Drives a score history against a clock the tests set by hand, since dates decide the order of
// equal scores. Adding a score sorts it in, trims the list to the size limit and writes the file;
// a second object made from the same name then shows what was stored. Some tests write the record
// bytes themselves to get states that adding scores would not give. The item tests at the end
// check the ordering on its own, without a file.
class ScoreHistoryTest : public persist_test::PersistTest {
 protected:
  void SetUp() override {
    // Reads the member at the time of the call, so a test moves the clock by assigning to now.
    util::Date::setTimeSource([this] { return now; });
  }

  // Makes another object on every call, so calling it again after a change reads the file back.
  ScoreHistory* history() { return ScoreHistory::create("score-history.classic"); }

  static std::vector<int> values(const ScoreHistory* scores) {
    std::vector<int> result;
    for (const auto& item : scores->getScoreList()) result.push_back(item.getValue());
    return result;
  }

  int64_t now = 1000;
};

TEST_F(ScoreHistoryTest, EmptyHistoryAnswers) {
  ScoreHistory* scores = history();
  EXPECT_EQ(scores->getSizeLimit(), 50);
  EXPECT_EQ(scores->getBestScore(), 0);
  // Places count from 0, so a first score would take place 0; a score of 0 gets no place and
  // answers -1.
  EXPECT_EQ(scores->rankScore(10), 0);
  EXPECT_EQ(scores->rankScore(0), -1);
}

TEST_F(ScoreHistoryTest, RanksAgainstTheKeptScores) {
  ScoreHistory* scores = history();
  for (int value : {100, 300, 200}) scores->addScore(value);
  EXPECT_EQ(values(scores), (std::vector<int>{300, 200, 100}));
  EXPECT_EQ(scores->getBestScore(), 300);
  struct Rank {
    int value;
    int place;
  };
  // Against 300, 200, 100 a score takes the place ahead of its equal: 200 gets 1, not 2. 50 comes
  // after all three and gets 3.
  for (const Rank& rank : std::vector<Rank>{{250, 1}, {200, 1}, {50, 3}, {400, 0}, {300, 0}}) {
    EXPECT_EQ(scores->rankScore(rank.value), rank.place) << rank.value;
  }
}

TEST_F(ScoreHistoryTest, ZeroChangesAndWritesNothing) {
  ScoreHistory* scores = history();
  scores->addScore(0);
  EXPECT_TRUE(scores->getScoreList().empty());
  EXPECT_FALSE(std::filesystem::exists(file("score-history.classic")));
}

TEST_F(ScoreHistoryTest, NewerOfTwoEqualScoresComesFirst) {
  ScoreHistory* scores = history();
  scores->addScore(100);
  now = 2000;
  scores->addScore(100);
  ASSERT_EQ(scores->getScoreList().size(), 2u);
  EXPECT_EQ(scores->getScoreList()[0].getDate().getSeconds(), 2000);
  EXPECT_EQ(scores->getScoreList()[1].getDate().getSeconds(), 1000);
}

TEST_F(ScoreHistoryTest, FullHistoryKeepsTheBestAndStillWrites) {
  ScoreHistory* scores = history();
  // Fills the default limit of 50 with 120 to 169, leaving 120 as the lowest.
  for (int i = 0; i < 50; ++i) scores->addScore(120 + i);
  ASSERT_EQ(scores->getScoreList().size(), 50u);
  ASSERT_EQ(scores->getScoreList().back().getValue(), 120);
  // With the file gone, its return proves that the next score caused a write even though 119 falls
  // straight off the list.
  std::filesystem::remove(file("score-history.classic"));

  scores->addScore(119);
  EXPECT_EQ(scores->getScoreList().size(), 50u);
  EXPECT_EQ(scores->getScoreList().back().getValue(), 120);
  EXPECT_TRUE(std::filesystem::exists(file("score-history.classic")));

  now = 5000;
  // Equal to the lowest but newer, so it sorts ahead of the old 120 and the old one is dropped;
  // the date 5000 tells them apart.
  scores->addScore(120);
  ASSERT_EQ(scores->getScoreList().size(), 50u);
  EXPECT_EQ(scores->getScoreList().back().getValue(), 120);
  EXPECT_EQ(scores->getScoreList().back().getDate().getSeconds(), 5000);
}

TEST_F(ScoreHistoryTest, EntriesComeBackFromTheFile) {
  ScoreHistory* scores = history();
  scores->addScore(500);
  now = 3000;
  scores->addScore(700);
  ScoreHistory* loaded = history();
  ASSERT_EQ(values(loaded), (std::vector<int>{700, 500}));
  EXPECT_EQ(loaded->getScoreList()[0].getDate().getSeconds(), 3000);
  EXPECT_EQ(loaded->getScoreList()[1].getDate().getSeconds(), 1000);
}

TEST_F(ScoreHistoryTest, DatesPast2038KeepTheirOrderAndComeBackFromTheFile) {
  const int64_t lastSecondOf32Bits = 2147483647;  // 2038-01-19 03:14:07 UTC
  // Gives 2147570047, which cut to 32 signed bits would turn negative and sort as the older date.
  const int64_t dayLater = lastSecondOf32Bits + 86400;
  ScoreHistory* scores = history();
  now = lastSecondOf32Bits;
  scores->addScore(100);
  now = dayLater;
  scores->addScore(100);
  ScoreHistory* loaded = history();
  // Checks the list in memory and the reloaded one, since the date could be lost in either the
  // comparison or the file.
  for (const ScoreHistory* kept : {scores, loaded}) {
    ASSERT_EQ(kept->getScoreList().size(), 2u);
    EXPECT_EQ(kept->getScoreList()[0].getDate().getSeconds(), dayLater) << "the newer first";
    EXPECT_EQ(kept->getScoreList()[1].getDate().getSeconds(), lastSecondOf32Bits);
    EXPECT_EQ(kept->getScoreList()[0].description(), "100, 2147570047");
  }
}

TEST_F(ScoreHistoryTest, ShortRecordKeepsTheDefaultsOfMissingFields) {
  // An array of one element, the limit 10; the list of entries is absent and stays empty.
  writePlainRecord(file("score-history.classic"), bytes("91 0A"));
  ScoreHistory* scores = history();
  EXPECT_EQ(scores->getSizeLimit(), 10);
  EXPECT_TRUE(scores->getScoreList().empty());
}

TEST_F(ScoreHistoryTest, LimitFromTheFileTrimsAtTheNextScore) {
  // A limit of 2 with three entries: [2, [[30,[1]], [20,[1]], [10,[1]]]]
  writePlainRecord(file("score-history.classic"),
                   bytes("92 02 93 92 1E 91 01 92 14 91 01 92 0A 91 01"));
  ScoreHistory* scores = history();
  // Loading leaves the third entry in place although the limit is 2.
  EXPECT_EQ(scores->getScoreList().size(), 3u);
  scores->addScore(25);
  // 25 goes in between 30 and 20, then the list is cut to two, which drops 20 and 10.
  EXPECT_EQ(values(scores), (std::vector<int>{30, 25}));
}

TEST_F(ScoreHistoryTest, LimitOutsideItsRangeIsReportedAndChangesNothing) {
  // A limit below 1 would keep nothing and never record again; one beyond 4096
  // would write a list that no save file can hold.
  for (int limit : {0, -5, 4097}) {
    SCOPED_TRACE(limit);
    // Each limit starts without a file and with empty reports, so the default of 50 applies and
    // exactly one assertion is expected.
    std::filesystem::remove(file("score-history.classic"));
    reports.clear();
    ScoreHistory* scores = history();
    // Creates the file whose bytes are compared after the refused limit.
    scores->addScore(10);
    const std::string before = fileBytes(file("score-history.classic"));
    scores->setSizeLimit(limit);
    ASSERT_EQ(reports.assertions().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the line number open.
    EXPECT_EQ(reports.assertions()[0].rfind("Classes/ScoreHistory function:setSizeLimit line:", 0),
              0u);
    EXPECT_EQ(scores->getSizeLimit(), 50);
    EXPECT_EQ(fileBytes(file("score-history.classic")), before);
    scores->addScore(20);
    EXPECT_EQ(values(scores), (std::vector<int>{20, 10}));
  }
}

TEST_F(ScoreHistoryTest, LimitsAtTheEndsOfTheirRangeAreKept) {
  ScoreHistory* scores = history();
  scores->setSizeLimit(1);
  // With room for one, 30 pushes out 10 and 20 is dropped on arrival.
  for (int value : {10, 30, 20}) scores->addScore(value);
  EXPECT_EQ(values(scores), (std::vector<int>{30}));
  scores->setSizeLimit(ScoreHistory::kMostSizeLimit);
  // Read through a new object with no score added in between, so setting the limit must write the
  // file by itself.
  EXPECT_EQ(history()->getSizeLimit(), 4096);
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(ScoreHistoryTest, ScoresOutsideWhatARoundMakesAreNeverWritten) {
  ScoreHistory* scores = history();
  scores->addScore(-5);
  EXPECT_TRUE(scores->getScoreList().empty());
  EXPECT_FALSE(std::filesystem::exists(file("score-history.classic")));
  // The whole points of a damaged round's score can be any int.
  scores->addScore(INT_MAX);
  // INT_MAX is lowered to the highest allowed value before it is saved, and the file then loads
  // without being reported as damaged.
  EXPECT_EQ(values(history()), (std::vector<int>{ScoreHistoryItem::kMostValue}));
  EXPECT_FALSE(reports.logged("damaged save file"));
}

TEST(ScoreHistoryItemTest, OrdersBestFirstThenNewerFirst) {
  const ScoreHistoryItem high(300, util::Date(1));
  const ScoreHistoryItem lowNew(100, util::Date(9));
  const ScoreHistoryItem lowOld(100, util::Date(2));
  // Less means nearer the top of the list, so the higher score is the smaller item.
  EXPECT_TRUE(high < lowNew);
  EXPECT_FALSE(lowNew < high);
  EXPECT_TRUE(lowNew < lowOld);
  EXPECT_FALSE(lowOld < lowNew);
  // An item must not come before itself, as the standard sorting functions require of an ordering.
  EXPECT_FALSE(lowOld < lowOld);
  EXPECT_TRUE(lowOld == ScoreHistoryItem(100, util::Date(2)));
  EXPECT_FALSE(lowOld == lowNew);
  EXPECT_EQ(lowNew.description(), "100, 9");
}

TEST(ScoreHistoryItemTest, NewItemsAreDatedByTheTimeSource) {
  // These tests run without the fixture, so the item that create returns needs a pool of its own.
  roost::AutoreleasePool pool;
  util::Date::setTimeSource([] { return 77; });
  EXPECT_EQ(ScoreHistoryItem::create(5)->getDate().getSeconds(), 77);
  // The time source is shared by the whole process and would otherwise still answer 77 in later
  // tests.
  util::Date::setTimeSource(nullptr);
  EXPECT_NE(util::Date().getSeconds(), 77);
}

}  // namespace
