/*
 * Checks the search that decides whether a move of a given number of birds still fits on the board
 * as a chain of empty cells joined side by side. Boards are written as rows of symbols with the
 * top row first, so the last string is y = 0. The search marks cells in the matrix it is given: a
 * failed one takes its marks back, a successful one leaves them, so a matrix is used up once a
 * chain is found.
 */
#include <gtest/gtest.h>

#include "Index2i.h"
#include "Matrixi.h"
#include "MoveChecker.h"
#include "PuzzleTestSupport.h"

namespace {

using puzzle_test::boardFromRows;
using puzzle_test::rowsFromBoard;
using Rows = std::vector<std::string>;

class MoveCheckerTest : public roost::testing::EngineTest {};

const Rows kEmptyBoard(7, ".......");
const Rows kFullBoard = {"ogbpogb", "bpogbpo", "ogbpogb", "*pogbpo",
                         "ogbpogb", "bpogbp*", "ogbpogb"};

TEST_F(MoveCheckerTest, ChainsOfEmptyOrthogonalNeighbours) {
  struct Case {
    const char* name;
    Rows board;
    int move;
    bool fits;
  };
  const Rows threeInARow = {"ooooooo", "ooooooo", "ooo...o", "ooooooo"};
  const Rows lShape = {"gg.g", "gg.g", "g..g", "gggg"};
  const Rows diagonal = {"b.bb", ".b.b", "b.bb"};
  // The omni bird splits the upper row into two runs of two, so a chain of three finds no room.
  const Rows blockedByOmni = {"..*..", "ggggg"};
  // Seven cells are empty. From (0,0) a chain gets six at most, because it leaves (0,1) behind;
  // starting at (0,1) it takes all seven.
  const Rows needsBacktracking = {".g..", "...."};
  // Four cells are empty, but each arm of the T is reached only through the centre (1,1), so a
  // chain holds two arms and the centre: three.
  const Rows noCellTwice = {"o.o", "...", "ooo"};
  const Case cases[] = {
      {"empty board, 1", kEmptyBoard, 1, true},
      {"empty board, 2", kEmptyBoard, 2, true},
      {"empty board, 3", kEmptyBoard, 3, true},
      {"empty board, 4", kEmptyBoard, 4, true},
      {"three in a row, 4", threeInARow, 4, false},
      {"three in a row, 3", threeInARow, 3, true},
      {"L shape, 4", lShape, 4, true},
      {"L shape, 5", lShape, 5, false},
      {"touching only diagonally, 2", diagonal, 2, false},
      {"touching only diagonally, 1", diagonal, 1, true},
      {"full board, 1", kFullBoard, 1, false},
      {"full board, 4", kFullBoard, 4, false},
      {"nothing to place fits anywhere", kFullBoard, 0, true},
      {"an omni bird blocks like any bird", blockedByOmni, 3, false},
      {"dead ends are left for another branch", needsBacktracking, 7, true},
      {"a chain never passes a cell twice", noCellTwice, 4, false},
      {"a T shape holds three but not four", noCellTwice, 3, true},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh matrix, since a chain found earlier stays marked.
    Matrixi* scratch = boardFromRows(c.board);
    EXPECT_EQ(MoveChecker::checkMatrixWithMove(scratch, c.move), c.fits) << c.name;
  }
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(MoveCheckerTest, FailedSearchLeavesTheMatrixAsItWas) {
  Rows rows = {"o..o", "oooo", ".o.."};
  Matrixi* scratch = boardFromRows(rows);
  // The empty pockets hold one, two and two cells, so each start fails and has to take its marks
  // back.
  EXPECT_FALSE(MoveChecker::checkMatrixWithMove(scratch, 3));
  EXPECT_EQ(rowsFromBoard(scratch), rows);
}

TEST_F(MoveCheckerTest, FoundChainStaysMarkedInTheScratchMatrix) {
  // Starts are tried column by column from the bottom, neighbours +x first:
  // the pocket in column 0 fails and is unmarked, the chain found is the
  // first one in that order.
  Matrixi* scratch = boardFromRows({".g..",  //
                                    ".g..",  //
                                    "gg.."});
  // Column 0 has two empty cells, too few. From (2,0) the search goes right to (3,0) and then up
  // through (3,1) to (3,2), which makes four.
  EXPECT_TRUE(MoveChecker::checkMatrixWithMove(scratch, 4));
  EXPECT_EQ(rowsFromBoard(scratch), (Rows{".g.o",  //
                                          ".g.o",  //
                                          "ggoo"}));
}

TEST_F(MoveCheckerTest, ChainFromAGivenCell) {
  // The nine empty cells form one corridor around the birds: from its end (0,0) nine fit and ten
  // do not. From the bend at (3,1) either arm gives five, the start included. At the bird on (0,1)
  // only a move of 0 fits.
  Rows rows = {"....", "bbb.", "...."};
  struct Case {
    int x, y, move;
    bool fits;
  };
  const Case cases[] = {
      {0, 0, 4, true}, {0, 0, 9, true}, {0, 0, 10, false}, {0, 1, 1, false},
      {0, 1, 0, true}, {3, 1, 5, true}, {0, 2, 9, true},   {3, 0, 5, true},
  };
  for (const Case& c : cases) {
    Matrixi* scratch = boardFromRows(rows);
    EXPECT_EQ(MoveChecker::checkMatrixFromIndexWithMove(scratch, Index2i::create(c.x, c.y), c.move),
              c.fits)
        << c.x << "," << c.y << " move " << c.move;
  }
}

TEST_F(MoveCheckerTest, MissingInputsAnswerNoWithoutReports) {
  EXPECT_FALSE(MoveChecker::checkMatrixWithMove(nullptr, 1));
  Matrixi* scratch = boardFromRows({".."});
  EXPECT_FALSE(MoveChecker::checkMatrixFromIndexWithMove(scratch, nullptr, 1));
  // x = 2 is one past the last column of this board, which is two cells wide.
  EXPECT_FALSE(MoveChecker::checkMatrixFromIndexWithMove(scratch, Index2i::create(2, 0), 1));
  EXPECT_FALSE(MoveChecker::checkMatrixFromIndexWithMove(nullptr, Index2i::create(0, 0), 1));
  EXPECT_TRUE(reports.assertions().empty());
  // Each of the four refusals writes one log line and raises no assertion.
  EXPECT_EQ(reports.logLines().size(), 4u);
}

}  // namespace
