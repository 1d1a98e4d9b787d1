/*
 * Asks MoveChecker whether a string of a given size still fits on a board, which takes that many
 * empty cells joined edge to edge. The question must leave no trace, so each case also compares
 * the colour matrix and the birds on show with the board it started from.
 */
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "GOBoard.h"
#include "GOString.h"
#include "Matrixi.h"
#include "MoveChecker.h"
#include "PuzzleTestSupport.h"

namespace board_test {
namespace {

using puzzle_test::rowsFromBoard;

using WillBoardContainStringTest = BoardTest;

TEST_F(WillBoardContainStringTest, TheStringsCurrentSizeMustFitAndTheBoardStaysAsItWas) {
  struct Case {
    const char* name;
    Rows board;
    int size;
    bool fits;
  };
  const Rows threeInARow = {"ooooooo", "ooooooo", "ooooooo", "ooo...o",
                            "ooooooo", "ooooooo", "ooooooo"};
  // Four cells are empty, yet no two share an edge, so even a size of two fails. This tells joined
  // cells from a mere count of empty ones.
  const Rows diagonalOnly = {"o.ooooo", ".o.oooo", "o.ooooo", "ooooooo",
                             "ooooooo", "ooooooo", "ooooooo"};
  // The empty cells run (2,4), (2,3), (2,2), (1,2), so the string has to bend to fit.
  const Rows lShape = {"ggggggg", "ggggggg", "gg.gggg", "gg.gggg", "g..gggg", "ggggggg", "ggggggg"};
  // The two starred cells count as occupied, just like the coloured ones.
  const Rows full = {"ogbpogb", "bpogbpo", "ogbpogb", "*pogbpo", "ogbpogb", "bpogbp*", "ogbpogb"};
  const Case cases[] = {
      {"an empty board holds a whole string", Rows(7, "......."), 4, true},
      {"an empty board holds a single bird", Rows(7, "......."), 1, true},
      {"three in a row are too few for four", threeInARow, 4, false},
      {"three in a row hold a string cut to three", threeInARow, 3, true},
      {"four cells in an L hold four", lShape, 4, true},
      {"cells touching only diagonally hold one", diagonalOnly, 1, true},
      {"cells touching only diagonally do not hold two", diagonalOnly, 2, false},
      {"a full board holds nothing", full, 1, false},
  };
  GOString* string = makeString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GOBoard* board = makeBoard(c.board);
    Matrixi* colors = board->getColorMatrix();
    // The string is shared by all cases, and a deal brings it back to four birds. It has to come
    // before setSize, or the case of size 1 would leave too short a string for the one after it.
    string->resetColors();
    if (c.size < 4) string->setSize(c.size);
    ASSERT_EQ(string->getSize(), c.size);
    EXPECT_EQ(MoveChecker::willBoardContainString(board, string), c.fits);
    // The same matrix object must still be in place, and the next check reads its contents through
    // the pointer taken before the question.
    EXPECT_EQ(board->getColorMatrix(), colors);
    EXPECT_EQ(rowsFromBoard(colors), c.board);
    EXPECT_EQ(shownBoard(board), c.board);
  }
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(WillBoardContainStringTest, NothingToAskAboutAnswersNo) {
  EXPECT_FALSE(MoveChecker::willBoardContainString(nullptr, makeString()));
  EXPECT_FALSE(MoveChecker::willBoardContainString(makeBoard(), nullptr));
}

}  // namespace
}  // namespace board_test
