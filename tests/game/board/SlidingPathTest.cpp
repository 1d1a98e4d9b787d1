/*
 * Drives a sliding path over a seven by seven board with a four-bird string and checks the three
 * things it changes: its own list of cells, the board's colours and birds, and the look of the
 * string. Cells are offered one at a time through tryColorIndex, and the path then ends through
 * valid(), which keeps a complete path and undoes a short one, or through cancelSliding(). Both
 * ways out change state, so each test makes its checks on the path's cells before calling them.
 * Animations run on test time, so most checks on what is shown come after settle().
 */
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "Color.h"
#include "GOBird.h"
#include "GOBoard.h"
#include "GOString.h"
#include "GOStringDelegate.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "PuzzleTestSupport.h"
#include "SlidingPath.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

namespace board_test {
namespace {

using puzzle_test::cellsText;
using puzzle_test::rowsFromBoard;

// Counts the notices a string sends, so that a test can tell a finished path, which makes the
// string deal new colours, from a short one, which must leave it alone.
class CountingDelegate : public GOStringDelegate {
 public:
  void stringDidResetColors(GOString*) override { ++deals; }
  void stringDidSetSize(GOString*) override { ++sizes; }
  int deals = 0;
  int sizes = 0;
};

// Holds one string for the whole test, while slide() puts a new board and a new path in place on
// every call. What an earlier path did to the string is therefore still there for the next one.
class SlidingPathTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Four different colours, so the letter found in a cell tells which place in the string it was
    // taken from.
    string = makeString(4, "ogbp");
  }
  // A board, the sliding path over it and the string, with `cells` offered in
  // order and every animation finished.
  SlidingPath* slide(const Rows& rows, const Cells& cells) {
    board = makeBoard(rows);
    SlidingPath* path = keep(SlidingPath::create(board, string));
    // The cells are offered with no time passing between them, so the path has to decide from its
    // own state and not from finished animations.
    for (const auto& [x, y] : cells) path->tryColorIndex(Index2i::create(x, y));
    settle();
    return path;
  }
  // The board drawing both in the matrix and on screen, which must agree.
  Rows boardAfter() {
    const Rows colors = rowsFromBoard(board->getColorMatrix());
    EXPECT_EQ(shownBoard(board), colors) << "birds on show differ from the colour matrix";
    return colors;
  }

  // Made once in SetUp and shared by every slide() in a test.
  GOString* string = nullptr;
  GOBoard* board = nullptr;
};

const Rows kEmpty(7, ".......");

// Each case offers cells and compares the path, the board and the string. The end of the path
// decides what an offer does: an empty orthogonal neighbour extends it, the cell before the last
// shortens it by one, and other cells change nothing.
TEST_F(SlidingPathTest, OfferedCellsExtendTakeBackOrAreIgnored) {
  struct Case {
    const char* name;
    Rows board;
    Cells offered;
    const char* path;
    Rows after;
    const char* stringShown;
  };
  // The bird stands at (3,3), which is the middle row from either end, so this case doesn't depend
  // on the direction of y.
  const Rows occupiedCentre = {".......", ".......", ".......", "...g...",
                               ".......", ".......", "......."};
  // Rows are written from the top down while y counts from the bottom, so (2,2) is the third
  // letter of the fifth row. In the string, the plus stands at the index of the next colour: after
  // (2,2), (3,2), (3,3) and back to (3,2) two cells remain, which gives "og" on the board and
  // "__+o" in the string.
  const Case cases[] = {
      {"an occupied first cell draws nothing",
       occupiedCentre,
       {{3, 3}},
       "",
       occupiedCentre,
       "+ooo"},
      {"an empty first cell takes the first colour and enlarges the second bird",
       kEmpty,
       {{2, 2}},
       "(2,2)",
       {".......", ".......", ".......", ".......", "..o....", ".......", "......."},
       "_+oo"},
      {"a diagonal cell is ignored, its orthogonal neighbour then extends",
       kEmpty,
       {{2, 2}, {3, 3}, {3, 2}},
       "(2,2)(3,2)",
       {".......", ".......", ".......", ".......", "..og...", ".......", "......."},
       "__+o"},
      {"back onto the cell before the last takes the last one off",
       kEmpty,
       {{2, 2}, {3, 2}, {3, 3}, {3, 2}},
       "(2,2)(3,2)",
       {".......", ".......", ".......", ".......", "..og...", ".......", "......."},
       "__+o"},
      {"an earlier cell that is not next to the end is ignored",
       kEmpty,
       {{2, 2}, {3, 2}, {3, 3}, {2, 2}},
       "(2,2)(3,2)(3,3)",
       {".......", ".......", ".......", "...b...", "..og...", ".......", "......."},
       "___+"},
      {"the only cell offered again is ignored",
       kEmpty,
       {{2, 2}, {2, 2}},
       "(2,2)",
       {".......", ".......", ".......", ".......", "..o....", ".......", "......."},
       "_+oo"},
      {"a cell further away is ignored until the finger is back next to the path",
       kEmpty,
       {{0, 0}, {2, 0}, {1, 0}},
       "(0,0)(1,0)",
       {".......", ".......", ".......", ".......", ".......", ".......", "og....."},
       "__+o"},
      {"an occupied neighbour is ignored",
       {".......", ".......", ".......", ".......", ".......", ".......", ".*....."},
       {{0, 0}, {1, 0}, {0, 1}},
       "(0,0)(0,1)",
       {".......", ".......", ".......", ".......", ".......", "g......", "o*....."},
       "__+o"},
      {"a full path ignores further cells",
       kEmpty,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {3, 1}},
       "(0,0)(1,0)(2,0)(3,0)",
       {".......", ".......", ".......", ".......", ".......", ".......", "ogbp..."},
       "____"},
      {"a full path still takes back its last cell",
       kEmpty,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}},
       "(0,0)(1,0)(2,0)",
       {".......", ".......", ".......", ".......", ".......", ".......", "ogb...."},
       "___+"},
      {"sliding all the way back leaves the first cell",
       kEmpty,
       {{6, 6}, {6, 5}, {5, 5}, {6, 5}, {6, 6}},
       "(6,6)",
       {"......o", ".......", ".......", ".......", ".......", ".......", "......."},
       "_+oo"},
      {"a path may turn back along itself",
       kEmpty,
       {{1, 1}, {1, 2}, {2, 2}, {2, 1}},
       "(1,1)(1,2)(2,2)(2,1)",
       {".......", ".......", ".......", ".......", ".gb....", ".op....", "......."},
       "____"},
      {"a cell off the board is ignored",
       kEmpty,
       {{0, 0}, {-1, 0}},
       "(0,0)",
       {".......", ".......", ".......", ".......", ".......", ".......", "o......"},
       "_+oo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlidingPath* path = slide(c.board, c.offered);
    EXPECT_EQ(cellsText(path->getPath()), c.path);
    EXPECT_EQ(boardAfter(), c.after);
    EXPECT_EQ(shownString(string), c.stringShown);
    // Gives the used birds back to the shared string. Without this the next case would start with
    // a string that is partly used up, and its expected text would no longer hold.
    path->cancelSliding();
  }
  // Offers that are ignored, even the one at x = -1, must be turned down quietly and not by way of
  // a failed assertion.
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(SlidingPathTest, AnEnteredBirdGrowsInWhileATakenBackOneGoesAtOnce) {
  // No cells are given here because slide() ends by settling, which would finish the very
  // animation this test wants to see at its start.
  SlidingPath* path = slide(kEmpty, {});
  path->tryColorIndex(Index2i::create(2, 2));
  GOBird* bird = board->birdAtIndex(Index2i::create(2, 2));
  EXPECT_TRUE(bird->getSprite()->isVisible());
  // Read before any time passes, these are the starting values: the bird is visible at once but
  // smaller and fainter than it will be a tenth of a second later.
  EXPECT_FLOAT_EQ(bird->getSprite()->getScale(), 0.7f);
  EXPECT_EQ(bird->getSprite()->getOpacity(), 100);
  advance(0.1f);
  EXPECT_FLOAT_EQ(bird->getSprite()->getScale(), 1);
  EXPECT_EQ(bird->getSprite()->getOpacity(), 255);

  path->tryColorIndex(Index2i::create(2, 3));
  // Going back to (2,2) takes (2,3) off. No frame runs before the checks, so the sprite must be
  // hidden and the colour cleared within the call itself.
  path->tryColorIndex(Index2i::create(2, 2));
  EXPECT_FALSE(board->birdAtIndex(Index2i::create(2, 3))->getSprite()->isVisible());
  EXPECT_EQ(board->colorAtIndex(Index2i::create(2, 3)), kEmptyCell);
}

TEST_F(SlidingPathTest, TheStringsBirdsResizeOverATenthOfASecond) {
  SlidingPath* path = slide(kEmpty, {});
  path->tryColorIndex(Index2i::create(0, 0));
  // Taking the first colour makes the bird at index 1 the next one, so this is the sprite that
  // grows from kBirdScale to kNextBirdScale.
  const roost::Sprite* next = string->birdAtIndex(1)->getSprite();
  // Three frames end inside the resize, so the scale must lie strictly between the two sizes. A
  // jump straight to the end would fail here.
  advanceFrames(3);
  EXPECT_GT(next->getScale(), GOString::kBirdScale);
  EXPECT_LT(next->getScale(), GOString::kNextBirdScale);
  advance(0.1f);
  EXPECT_EQ(shownString(string), "_+oo");
}

TEST_F(SlidingPathTest, AFingerMovingInSmallStepsLaysOneColourPerCellItCrosses) {
  SlidingPath* path = slide(kEmpty, {});
  // From the middle of (1, 1) right to the middle of (3, 1), then up into (3, 2),
  // the cell under the finger offered at every step, as the play layer does.
  const roost::Vec2 start = board->birdPositionAtIndex(Index2i::create(1, 1));
  roost::Touch* finger = keep(roost::Touch::create(1, start));
  std::vector<roost::Vec2> steps;
  // Steps of 5 points offer the same cell many times in a row. Those repeats must neither lengthen
  // nor shorten the path.
  for (float dx = 0; dx <= 2 * kCell; dx += 5) steps.push_back(start + roost::Vec2(dx, 0));
  for (float dy = 5; dy <= kCell; dy += 5) steps.push_back(start + roost::Vec2(2 * kCell, dy));
  // A little way off the board's edge on the way: no cell, nothing happens.
  steps.insert(steps.begin() + 3, {start.x, -40});
  for (const roost::Vec2& point : steps) {
    finger->setTouchInfo(1, point.x, point.y);
    // A point off the board gives a null index, which is not passed on to the path.
    if (Index2i* cell = board->birdIndexFromTouch(finger)) path->tryColorIndex(cell);
    advanceFrames(1);
  }
  EXPECT_EQ(cellsText(path->getPath()), "(1,1)(2,1)(3,1)(3,2)");
  EXPECT_TRUE(path->valid());
  settle();
  EXPECT_EQ(boardAfter(),
            (Rows{".......", ".......", ".......", ".......", "...p...", ".ogb...", "......."}));
}

TEST_F(SlidingPathTest, LiftingTheFingerEarlyUndoesThePath) {
  CountingDelegate delegate;
  string->addDelegate(&delegate);
  SlidingPath* path = slide(kEmpty, {{3, 3}, {3, 4}, {4, 4}});
  // Three cells are fewer than the string's four, so valid() answers false and also starts taking
  // the path off. The board is compared only after settle(), when the birds have gone.
  EXPECT_FALSE(path->valid());
  settle();
  EXPECT_EQ(boardAfter(), kEmpty);
  EXPECT_EQ(cellsText(path->getPath()), "");
  EXPECT_EQ(shownString(string), "+ooo");
  EXPECT_EQ(stringColors(string), "ogbp") << "a short path deals nothing";
  EXPECT_EQ(delegate.deals, 0);
}

TEST_F(SlidingPathTest, AFullPathStaysAndTheStringDealsAgain) {
  CountingDelegate delegate;
  string->addDelegate(&delegate);
  SlidingPath* path = slide(kEmpty, {{3, 3}, {3, 4}, {4, 4}, {5, 4}});
  // With four cells for four birds the answer is true. The birds stay on the board, the path lets
  // go of its cells and the string deals once.
  EXPECT_TRUE(path->valid());
  settle();
  const Rows laid = {".......", ".......", "...gbp.", "...o...", ".......", ".......", "......."};
  EXPECT_EQ(boardAfter(), laid);
  EXPECT_EQ(cellsText(path->getPath()), "");
  EXPECT_EQ(delegate.deals, 1);
  EXPECT_EQ(string->getSize(), 4);
  EXPECT_EQ(shownString(string), "+ooo");

  // The next path starts afresh and takes the new colours.
  path->tryColorIndex(Index2i::create(0, 0));
  // Compared with the string itself and not with a fixed letter, because the colours after a deal
  // are not the ones set in SetUp.
  EXPECT_EQ(board->colorAtIndex(Index2i::create(0, 0)), string->colorAtIndex(0));
}

TEST_F(SlidingPathTest, AShortenedStringIsCompleteWithFewerCells) {
  // Completeness is measured against the string's current size, so three cells now make a full
  // path and the fourth offer is ignored.
  string->setSize(3);
  SlidingPath* path = slide(kEmpty, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  EXPECT_EQ(cellsText(path->getPath()), "(0,0)(0,1)(0,2)") << "the fourth cell is past the end";
  // Three birds are used and the fourth was cut off by setSize. Both kinds show as a gap, so the
  // text looks the same as for a full path of four.
  EXPECT_EQ(shownString(string), "____");
  EXPECT_TRUE(path->valid());
  settle();
  EXPECT_EQ(boardAfter(),
            (Rows{".......", ".......", ".......", ".......", "b......", "g......", "o......"}));
  EXPECT_EQ(string->getSize(), 4) << "the deal brings back the full length";
  EXPECT_EQ(shownString(string), "+ooo");
}

TEST_F(SlidingPathTest, CancellingTakesThePathOffAtOnce) {
  SlidingPath* path = slide(kEmpty, {{5, 5}, {5, 6}, {6, 6}});
  path->cancelSliding();
  // Checked before any time passes, unlike after a short path that ends through valid(): colours
  // and birds must be gone as soon as the call returns.
  EXPECT_EQ(rowsFromBoard(board->getColorMatrix()), kEmpty);
  EXPECT_EQ(shownBoard(board), kEmpty) << "no animation on the way out";
  EXPECT_EQ(cellsText(path->getPath()), "");
  // Only the string still needs time here, as its birds return to their resting sizes gradually.
  settle();
  EXPECT_EQ(shownString(string), "+ooo");
}

// The path can't work without both, so create() answers null if either one is missing.
TEST_F(SlidingPathTest, NeedsABoardAndAString) {
  EXPECT_EQ(SlidingPath::create(nullptr, string), nullptr);
  EXPECT_EQ(SlidingPath::create(makeBoard(), nullptr), nullptr);
}

}  // namespace
}  // namespace board_test
