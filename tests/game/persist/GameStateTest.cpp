// The saved round and the plain values saved with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Arrayi.h"
#include "Clock.h"
#include "GameState.h"
#include "Matrixi.h"
#include "PersistTestSupport.h"
#include "Score.h"
#include "support/CaseName.h"

namespace {

using persist_test::bytes;
using persist_test::plainBoard;
using persist_test::plainRound;
using persist_test::writePlainRecord;

// Saves rounds through GameState and reads them back, either from the same instance, which shows
// what is kept in memory, or from a second create() with the same name, which shows what reached
// the file. The helpers flatten matrices and arrays into vectors so that one comparison covers all
// the values.
class GameStateTest : public persist_test::PersistTest {
 protected:
  // A full 7 × 7 board with every value a cell can hold.
  static Matrixi board() {
    std::vector<int> cells;
    // Gives -1, 0, 1, 2, 3, 4 eight times over and one more -1, 49 values in all.
    for (int i = 0; i < 49; ++i) cells.push_back(i % 6 - 1);
    return Matrixi(7, 7, cells.data());
  }
  static std::vector<int> cells(const Matrixi* matrix) {
    // getData() points at width × height values in one block, so the pointer pair covers the whole
    // board.
    return std::vector<int>(matrix->getData(),
                            matrix->getData() + matrix->getWidth() * matrix->getHeight());
  }
  static std::vector<int> values(const Arrayi* array) {
    std::vector<int> result;
    for (int i = 0; i < array->getSize(); ++i) result.push_back(array->valueAt(i));
    return result;
  }
};

TEST_F(GameStateTest, FreshStateWithoutAFileHasNothingSaved) {
  GameState* state = GameState::create("game-state.classic");
  EXPECT_FALSE(state->loadable());
  EXPECT_EQ(state->getColorMatrix(), nullptr);
  EXPECT_EQ(state->getColorArray(), nullptr);
  EXPECT_EQ(state->getClock(), nullptr);
  EXPECT_EQ(state->getScore(), nullptr);
  EXPECT_TRUE(loggedFor("load failed", "game-state.classic"));
}

TEST_F(GameStateTest, SavedRoundComesBackInAFreshInstance) {
  const Matrixi matrix = board();
  const int colors[] = {3, 4, 0, 1};
  const Arrayi string(4, colors);
  Clock clock(9);
  clock.setElapse(2.5f);
  // 1234.5 and 2.5 are exact in binary, so they can be compared for equality after the trip
  // through the file.
  const Score score(1234.5f);
  ASSERT_TRUE(GameState::create("round")->save(&matrix, &string, &clock, &score));

  GameState* loaded = GameState::create("round");
  // An assertion rather than an expectation, because the lines below follow pointers that are null
  // when nothing was loaded.
  ASSERT_TRUE(loaded->loadable());
  EXPECT_EQ(loaded->getColorMatrix()->getWidth(), 7);
  EXPECT_EQ(loaded->getColorMatrix()->getHeight(), 7);
  EXPECT_EQ(cells(loaded->getColorMatrix()), cells(&matrix));
  EXPECT_EQ(values(loaded->getColorArray()), (std::vector<int>{3, 4, 0, 1}));
  EXPECT_EQ(loaded->getClock()->getDuration(), 9.0f);
  EXPECT_EQ(loaded->getClock()->getElapse(), 2.5f);
  EXPECT_EQ(loaded->getScore()->getValue(), 1234.5f);
}

TEST_F(GameStateTest, EntriesAreCopiesOfTheLiveValues) {
  Matrixi matrix(2, 2, 1);
  Arrayi string(4, 2);
  Clock clock(15);
  Score score(10);
  GameState* state = GameState::create("round");
  state->save(&matrix, &string, &clock, &score);
  // The setters take the new value first and the position after it: this puts 4 at (0, 0).
  matrix.setValue(4, 0, 0);
  string.setValue(4, 0);
  clock.setElapse(3);
  score.setValue(99);
  EXPECT_EQ(state->getColorMatrix()->valueAt(0, 0), 1);
  EXPECT_EQ(state->getColorArray()->valueAt(0), 2);
  EXPECT_EQ(state->getClock()->getElapse(), 0.0f);
  EXPECT_EQ(state->getScore()->getValue(), 10.0f);
}

TEST_F(GameStateTest, SavingAgainReplacesTheSingleEntries) {
  GameState* state = GameState::create("round");
  const Matrixi first(7, 7, 0);
  const Matrixi second = board();
  const Arrayi string(4, 1);
  const Clock clock(15);
  state->save(&first, &string, &clock, Score::create(5));
  // The lists in the file could hold more than one entry, but a record with two clocks is rejected
  // as damage. A second save must therefore replace the entries, not append to them.
  state->save(&second, &string, &clock, Score::create(6));
  EXPECT_EQ(cells(state->getColorMatrix()), cells(&second));
  EXPECT_EQ(state->getScore()->getValue(), 6.0f);

  GameState* loaded = GameState::create("round");
  ASSERT_TRUE(loaded->loadable());
  EXPECT_EQ(cells(loaded->getColorMatrix()), cells(&second));
  EXPECT_EQ(loaded->getScore()->getValue(), 6.0f);
}

TEST_F(GameStateTest, SaveWritesEvenWithCachingOn) {
  GameState* state = GameState::create("round");
  state->setEnableCache(true);
  // save() accepts a board of 1 by 1, though loading would refuse it. Tests that read the round
  // back use the full board.
  const Matrixi matrix(1, 1, 0);
  const Arrayi string(1, 0);
  EXPECT_TRUE(state->save(&matrix, &string, Clock::create(15), Score::create(1)));
  EXPECT_TRUE(std::filesystem::exists(file("round")));
}

TEST_F(GameStateTest, SaveWithAMissingValueIsReportedAndChangesNothing) {
  GameState* state = GameState::create("round");
  const Matrixi matrix(1, 1, 0);
  const Arrayi string(1, 0);
  EXPECT_FALSE(state->save(&matrix, &string, nullptr, Score::create(1)));
  // Must hold before the element at index 0 is read.
  ASSERT_EQ(reports.assertions().size(), 1u);
  // Compares up to "line:" so that the test does not depend on where the check stands in the
  // source.
  EXPECT_EQ(reports.assertions()[0].rfind("Classes/GameState function:save line:", 0), 0u);
  EXPECT_EQ(state->getColorMatrix(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(file("round")));
}

TEST_F(GameStateTest, ClearForgetsTheRoundAndDeletesTheFile) {
  GameState* state = GameState::create("round");
  const Matrixi matrix(1, 1, 0);
  const Arrayi string(1, 0);
  state->save(&matrix, &string, Clock::create(15), Score::create(1));
  state->clear();
  EXPECT_FALSE(state->loadable());
  EXPECT_EQ(state->getScore(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(file("round")));
  EXPECT_FALSE(GameState::create("round")->loadable());
}

// Should the file stay (it cannot be deleted), it holds no round any more.
TEST_F(GameStateTest, ClearWritesTheEmptyRoundBeforeDeletingTheFile) {
  GameState* state = GameState::create("round");
  const Matrixi matrix(1, 1, 0);
  const Arrayi string(1, 0);
  state->save(&matrix, &string, Clock::create(15), Score::create(1));
  // Drops the log of the save above; its line would otherwise satisfy the check below without
  // clear() writing anything.
  reports.clear();
  state->clear();
  EXPECT_TRUE(loggedFor("save object to file", "round"));
  EXPECT_FALSE(std::filesystem::exists(file("round")));
}

struct RunOutCase {
  const char* name;
  float elapse;
  bool loadable;
};

void PrintTo(const RunOutCase& c, std::ostream* out) {
  *out << c.name;
}

// Derives from GameStateTest for its board(), which is full size and so survives the reload.
class GameStateRunOutTest : public GameStateTest,
                            public ::testing::WithParamInterface<RunOutCase> {};

// A round whose clock ran out was counted when it ended: whatever its file
// says, it is never offered again.
TEST_P(GameStateRunOutTest, ARoundWhoseClockRanOutIsNotLoadable) {
  GameState* state = GameState::create("round");
  const Matrixi matrix = board();
  const Arrayi string(4, 0);
  Clock* clock = Clock::create(15);
  // Set before save(), which copies the clock.
  clock->setElapse(GetParam().elapse);
  ASSERT_TRUE(state->save(&matrix, &string, clock, Score::create(1)));
  EXPECT_EQ(state->loadable(), GetParam().loadable);
  EXPECT_EQ(GameState::create("round")->loadable(), GetParam().loadable);
}

// The duration is 15, so 15 itself already counts as run out. At 16 the instance in memory answers
// false from its clock, while the fresh one rejects the file, as the clock ran beyond its time.
INSTANTIATE_TEST_SUITE_P(Clocks, GameStateRunOutTest,
                         ::testing::Values(RunOutCase{"TimeLeft", 14.9f, true},
                                           RunOutCase{"RunOut", 15, false},
                                           RunOutCase{"PastItsEnd", 16, false}),
                         roost::testing::CaseName());

TEST_F(GameStateTest, FailedSaveKeepsTheNewValuesInMemory) {
  // A folder at the file's path makes the write fail.
  std::filesystem::create_directory(file("round"));
  GameState* state = GameState::create("round");
  const Matrixi matrix(1, 1, 3);
  const Arrayi string(1, 0);
  EXPECT_FALSE(state->save(&matrix, &string, Clock::create(15), Score::create(7)));
  EXPECT_TRUE(loggedFor("write failed", "round"));
  // The result of save() tells about the file alone: even when it is false, the round can be
  // resumed from this instance.
  ASSERT_TRUE(state->loadable());
  EXPECT_EQ(state->getScore()->getValue(), 7.0f);
}

TEST_F(GameStateTest, PartlyFilledRecordLoadsButWaitsForNothing) {
  // A matrix and nothing else.
  writePlainRecord(file("round"), bytes("94 91") + plainBoard(2) + bytes("90 90 90"));
  GameState* state = GameState::create("round");
  // A record with empty lists is valid, so the matrix is kept; loadable() stays false because the
  // other three parts are absent.
  ASSERT_NE(state->getColorMatrix(), nullptr);
  EXPECT_EQ(state->getColorMatrix()->valueAt(6, 6), 2);
  EXPECT_EQ(state->getScore(), nullptr);
  EXPECT_FALSE(state->loadable());
}

TEST_F(GameStateTest, ShortRecordKeepsTheFieldsItDoesNotReach) {
  // Only the first two lists are there; extra elements of a clock are ignored.
  writePlainRecord(file("short"),
                   bytes("92 91") + plainBoard(0) + bytes("91 92 04 94 01 01 01 01"));
  GameState* state = GameState::create("short");
  EXPECT_NE(state->getColorArray(), nullptr);
  EXPECT_EQ(state->getClock(), nullptr);

  // Five elements where four are known, and a clock of 15.0, 1.0 and a nil. The surplus at both
  // levels is skipped, so a record with added fields still loads.
  writePlainRecord(file("extra"), bytes("95 90 90 91 93 CA 41 70 00 00 CA 3F 80 00 00 C0 90 C0"));
  GameState* extra = GameState::create("extra");
  ASSERT_NE(extra->getClock(), nullptr);
  EXPECT_EQ(extra->getClock()->getDuration(), 15.0f);
  EXPECT_EQ(extra->getClock()->getElapse(), 1.0f);
}

TEST_F(GameStateTest, IntegersAreAcceptedWhereFloatsAreWritten) {
  // The clock and score written by a packer that turns whole numbers into integers.
  writePlainRecord(file("round"), plainRound(plainBoard(0), bytes("92 04 94 00 00 00 00"),
                                             bytes("92 0F 02"), bytes("91 CD 04 D2")));
  // 0F and 02 are the integers 15 and 2, and CD 04 D2 is 1234; each must arrive as the float of
  // the same value.
  GameState* state = GameState::create("round");
  ASSERT_TRUE(state->loadable());
  EXPECT_EQ(state->getClock()->getDuration(), 15.0f);
  EXPECT_EQ(state->getClock()->getElapse(), 2.0f);
  EXPECT_EQ(state->getScore()->getValue(), 1234.0f);
}

TEST(ClockTest, DescribesElapseThenDuration) {
  // This is a plain TEST without the fixture, so it captures the reports itself.
  roost::testing::ReportCapture reports;
  Clock clock(9);
  clock.setElapse(2.5f);
  EXPECT_EQ(clock.description(), "2.50/9.00");
  EXPECT_EQ(Clock(15).description(), "0.00/15.00");
  EXPECT_TRUE(reports.assertions().empty());
}

TEST(ClockTest, NegativeDurationIsReportedAndKept) {
  roost::testing::ReportCapture reports;
  Clock clock(-1);
  // The report does not correct the value: the clock keeps -1. A saved round with such a duration
  // is rejected on loading.
  EXPECT_EQ(clock.getDuration(), -1.0f);
  ASSERT_EQ(reports.assertions().size(), 1u);
  EXPECT_EQ(reports.assertions()[0].rfind("Classes/Clock function:Clock line:", 0), 0u);
}

TEST(ClockTest, CopiesAreIndependent) {
  // create() hands out objects that the pool releases at the end of the test, so the pool has to
  // exist before the first call. The retain count of 1 below is the pool's share.
  roost::AutoreleasePool pool;
  Clock original(15);
  original.setElapse(4);
  Clock* copy = Clock::create(&original);
  original.setElapse(6);
  EXPECT_EQ(copy->getElapse(), 4.0f);
  EXPECT_EQ(copy->getDuration(), 15.0f);
  EXPECT_EQ(copy->retainCount(), 1u);
  // A null source gives a clock of zero duration, not a null result.
  EXPECT_EQ(Clock::create(nullptr)->getDuration(), 0.0f);
}

TEST(ScoreTest, DescribesWholePoints) {
  EXPECT_EQ(Score(0).description(), "0");
  // The text is rounded to the nearest point, not cut off: 1234.4 gives 1234 and 1234.6 gives
  // 1235. A million must come out in full, without an exponent.
  EXPECT_EQ(Score(1234.4f).description(), "1234");
  EXPECT_EQ(Score(1234.6f).description(), "1235");
  EXPECT_EQ(Score(1000000).description(), "1000000");
}

TEST(ScoreTest, SettersAnswerTheObjectAndCopiesAreIndependent) {
  roost::AutoreleasePool pool;
  Score score(3);
  // The setter returns the object it was called on, so calls can be chained.
  EXPECT_EQ(score.setValue(8), &score);
  Score* copy = Score::create(&score);
  score.setValue(1);
  EXPECT_EQ(copy->getValue(), 8.0f);
  EXPECT_EQ(Score::create(nullptr)->getValue(), 0.0f);
}

}  // namespace
