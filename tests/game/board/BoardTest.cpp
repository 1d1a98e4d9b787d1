/*
 * Tests the board of 7 by 7 cells and its birds: placement, touches, colours, vanishing groups,
 * paths and error reports. The board holds its state twice, as a colour matrix and as sprites;
 * rowsFromBoard reads the first and shownBoard the second, and the tests compare them because they
 * may differ while birds vanish. Expected boards are written as text with the top row first. Time
 * passes only when a test advances or settles it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "BatchNodeCache.h"
#include "BoardTestSupport.h"
#include "Color.h"
#include "GOBird.h"
#include "GOBoard.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "PuzzleTestSupport.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"

namespace board_test {
namespace {

using puzzle_test::assertionSites;
using puzzle_test::boardFromRows;
using puzzle_test::rowsFromBoard;
using roost::Vec2;
using Sites = std::vector<std::string>;

const Rows kEmpty(7, ".......");

// Returns null, with a report, for a cell off the board, so callers stay within it unless they
// test just that.
GOBird* birdOf(const GOBoard* board, int x, int y) {
  return board->birdAtIndex(Index2i::create(x, y));
}

using GOBoardTest = BoardTest;

TEST_F(GOBoardTest, ANewBoardIsEmptyWithEveryPieceInTheSheetsBatch) {
  GOBoard* board = makeBoard();
  EXPECT_EQ(board->getWidth(), 7);
  EXPECT_EQ(board->getHeight(), 7);
  EXPECT_FLOAT_EQ(board->getCellSize(), kCell);
  EXPECT_EQ(rowsFromBoard(board->getColorMatrix()), kEmpty);
  EXPECT_EQ(shownBoard(board), kEmpty);
  EXPECT_EQ(board->getBirdMatrix()->count(), 49u);
  // The pieces hang in the batch shared by the whole sheet, not below the board node, which has no
  // parent.
  roost::SpriteBatchNode* batch = BatchNodeCache::sharedInstance()->spriteBatchNode(kSheet, false);
  EXPECT_EQ(board->getBackground()->getParent(), batch);
  EXPECT_EQ(birdOf(board, 6, 6)->getSprite()->getParent(), batch);
  EXPECT_EQ(board->getParent(), nullptr) << "the board node itself is not drawn";
}

TEST_F(GOBoardTest, PlacesTheBackgroundTheGridAndEveryBird) {
  GOBoard* board = makeBoard();
  board->setPosition(10, 20);
  EXPECT_EQ(board->getBackground()->getPosition(), Vec2(10, 20));
  EXPECT_EQ(board->getBackground()->getAnchorPoint(), Vec2(0, 0));
  // The getter does not return what was set: the position moves by the rim of one point to the
  // lower-left corner of the grid. Cell centres and touches are measured from there.
  EXPECT_EQ(board->getPosition(), Vec2(11, 21)) << "inside the background's one-point rim";
  EXPECT_EQ(board->getRect(), roost::Rect(11, 21, 7 * kCell, 7 * kCell));
  struct Case {
    int x, y;
    Vec2 centre;
  };
  // A cell is 68 points wide, so (0,0) has its centre at 11 + 34 = 45 and 21 + 34 = 55, and (3,1)
  // at 11 + 238 = 249 and 21 + 102 = 123.
  const Case cases[] = {
      {0, 0, {45, 55}},
      {6, 6, {11 + 6.5f * kCell, 21 + 6.5f * kCell}},
      {3, 1, {11 + 3.5f * kCell, 21 + 1.5f * kCell}},
      {-1, 7, {11 - 0.5f * kCell, 21 + 7.5f * kCell}},  // off the board, same formula
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << "," << c.y << ")");
    EXPECT_EQ(board->birdPositionAtIndex(Index2i::create(c.x, c.y)), c.centre);
    // Positions may be asked for off the board, but birds may not: birdAtIndex would report the
    // cell and return null.
    if (c.x >= 0 && c.x < 7 && c.y >= 0 && c.y < 7) {
      GOBird* bird = birdOf(board, c.x, c.y);
      EXPECT_EQ(bird->getSprite()->getPosition(), c.centre);
      EXPECT_EQ(bird->getPosition(), c.centre);
      EXPECT_EQ(bird->getRect(),
                roost::Rect(c.centre.x - kCell / 2, c.centre.y - kCell / 2, kCell, kCell));
    }
  }
}

TEST_F(GOBoardTest, TouchesMapToTheCellUnderThem) {
  GOBoard* board = makeBoard();  // grid from (246, 1.5)
  // This already includes the rim, so local (0, 0) is the corner of the first cell.
  const Vec2 origin = board->getPosition();
  // Converting a float to an integer type that cannot hold it is undefined in C++, so such touches
  // have to be ruled out by range before any conversion.
  const float far = std::numeric_limits<float>::max();
  struct Case {
    const char* name;
    Vec2 local;
    const char* cell;  // empty: none
  };
  // Each cell owns its lower and left edges, and the grid ends just before 7 * 68 = 476. The cases
  // at -0.5 matter because truncation toward zero would turn a small negative quotient into column
  // or row 0.
  const Case cases[] = {
      {"the grid's lower-left corner", {0, 0}, "(0,0)"},
      {"just inside the first cell", {kCell - 0.01f, kCell - 0.01f}, "(0,0)"},
      {"on a line between cells", {kCell, 2 * kCell}, "(1,2)"},
      {"the last cell", {7 * kCell - 0.01f, 7 * kCell - 0.01f}, "(6,6)"},
      {"right of the grid", {7 * kCell, 5}, ""},
      {"above the grid", {5, 7 * kCell}, ""},
      {"on the left rim", {-0.5f, 10}, ""},
      {"on the bottom rim", {10, -0.5f}, ""},
      {"far away", {far, far}, ""},
      {"far away the other way", {-far, -far}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    roost::Touch* touch = roost::Touch::create(1, origin + c.local);
    Index2i* cell = board->birdIndexFromTouch(touch);
    // No cell becomes an empty text, which is how the table marks it.
    EXPECT_EQ(cell ? cell->description() : std::string(), c.cell);
  }
  EXPECT_EQ(board->birdIndexFromTouch(nullptr), nullptr);
}

TEST_F(GOBoardTest, ColoursGoToTheMatrixAndTheBird) {
  GOBoard* board = makeBoard();
  board->setColor(COLOR_BLUE, Index2i::create(1, 5), false);
  EXPECT_EQ(board->colorAtIndex(Index2i::create(1, 5)), COLOR_BLUE);
  EXPECT_EQ(birdOf(board, 1, 5)->getColor(), COLOR_BLUE);
  // y = 5 is the second row from the top, index 6 - 5 = 1.
  EXPECT_EQ(shownBoard(board)[1], ".b.....");
  board->setColor(kEmptyCell, Index2i::create(1, 5), false);
  EXPECT_EQ(shownBoard(board), kEmpty);
}

TEST_F(GOBoardTest, AWholeMatrixIsShownAtOnce) {
  GOBoard* board = makeBoard();
  const Rows colors = {"o......", ".g.....", "..b....", "...p...", "....*..", ".......", "ogbp*.."};
  Matrixi* matrix = boardFromRows(colors);
  board->setColorMatrix(matrix);
  EXPECT_EQ(board->getColorMatrix(), matrix) << "the board keeps the matrix itself";
  EXPECT_EQ(shownBoard(board), colors);

  // Changed behind the board's back, the same matrix given again redraws.
  matrix->setValue(COLOR_GREEN, 6, 0);
  matrix->setValue(kEmptyCell, 0, 6);
  board->setColorMatrix(matrix);
  EXPECT_EQ(shownBoard(board), rowsFromBoard(matrix));
  EXPECT_EQ(shownBoard(board)[0], ".......");

  board->setColorMatrix(Matrixi::create(6, 7, kEmptyCell));
  EXPECT_EQ(board->getColorMatrix(), matrix) << "a matrix of another size is refused";
}

TEST_F(GOBoardTest, VanishingEmptiesTheMatrixAtOnceAndTheBirdsAfterTheirAnimation) {
  const Rows colors = {".......", ".......", ".......", ".......", ".......", "ooo....", "ooo...."};
  GOBoard* board = makeBoard(colors);
  ObjectArray* group = pathOf({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}});
  // The matrix is empty as soon as the call returns, while sprites and bird colours stay until the
  // animation ends. Code that needs the state of play has to read the matrix, not the birds.
  board->vanishPath(group);

  EXPECT_EQ(rowsFromBoard(board->getColorMatrix()), kEmpty);
  EXPECT_EQ(audio->pathsOf(roost::AudioOperation::PlayEffect),
            (std::vector<std::string>{"Sounds/effects/path-vanish.wav"}));
  EXPECT_EQ(birdOf(board, 0, 0)->getColor(), COLOR_ORANGE) << "until the animation ends";

  advance(0.1f);
  // The birds swell slightly at first; the checks further down find them shrunk, faded and turned.
  EXPECT_FLOAT_EQ(birdOf(board, 0, 0)->getSprite()->getScale(), 1.05f);
  ASSERT_EQ(vanishBatch->getChildrenCount(), 6u) << "a burst of feathers per bird";
  for (roost::Object* child : *vanishBatch->getChildren()) {
    EXPECT_TRUE(static_cast<roost::ParticleSystem*>(child)->isActive());
  }
  // Bursts are added in path order, so the first belongs to the first cell.
  EXPECT_EQ(static_cast<roost::Node*>(vanishBatch->getChildren()->objectAtIndex(0))->getPosition(),
            board->birdPositionAtIndex(Index2i::create(0, 0)));

  // Together with the 0.1 s above this stops one frame short of 0.4 s: frame 23 of 24 at 60 a
  // second.
  advance(0.3f - 1.0f / 60);
  EXPECT_EQ(shownBoard(board), colors) << "still on show one frame before 0.4 s";
  const roost::Sprite* sprite = birdOf(board, 2, 1)->getSprite();
  EXPECT_LT(sprite->getScale(), 0.85f);
  EXPECT_LT(sprite->getOpacity(), 70);
  EXPECT_LT(sprite->getRotation(), -4.0f);

  advanceFrames(1);
  EXPECT_EQ(shownBoard(board), kEmpty);
  EXPECT_EQ(birdOf(board, 0, 0)->getColor(), kEmptyCell);
  // The sprite gets its normal scale, opacity and rotation back, or the next bird shown on this
  // cell would appear small, faint and tilted.
  EXPECT_FLOAT_EQ(sprite->getScale(), 1);
  EXPECT_EQ(sprite->getOpacity(), 255);
  EXPECT_FLOAT_EQ(sprite->getRotation(), 0);
  // The feathers outlast the birds; their bursts are still in the batch.
  EXPECT_EQ(vanishBatch->getChildrenCount(), 6u);
}

TEST_F(GOBoardTest, ABirdLaidOnAVanishingCellStays) {
  GOBoard* board =
      makeBoard({".......", ".......", ".......", ".......", ".......", ".......", "p......"});
  board->vanishPath(pathOf({{0, 0}}));
  advance(0.2f);
  // Lays a bird halfway through the 0.4 s. The end of the old animation must then neither empty
  // the cell nor leave the new bird with a half-finished scale, opacity or rotation.
  board->setColor(COLOR_GREEN, Index2i::create(0, 0), true);
  settle();
  EXPECT_EQ(shownBoard(board)[6], "g......");
  const roost::Sprite* sprite = birdOf(board, 0, 0)->getSprite();
  EXPECT_FLOAT_EQ(sprite->getScale(), 1);
  EXPECT_EQ(sprite->getOpacity(), 255);
  EXPECT_FLOAT_EQ(sprite->getRotation(), 0);
}

TEST_F(GOBoardTest, AnEmptyOrMissingPathOnlyPlaysTheSound) {
  GOBoard* board =
      makeBoard({"o......", ".......", ".......", ".......", ".......", ".......", "......."});
  board->vanishPath(nullptr);
  board->vanishPath(ObjectArray::create());
  settle();
  // Null and an empty path count alike: one sound for each call, with no bird changed and no burst
  // added.
  EXPECT_EQ(audio->pathsOf(roost::AudioOperation::PlayEffect).size(), 2u);
  EXPECT_EQ(shownBoard(board)[0], "o......");
  EXPECT_EQ(vanishBatch->getChildrenCount(), 0u);
}

TEST_F(GOBoardTest, TheColourOfAPathIsItsFirstPlainColour) {
  GOBoard* board =
      makeBoard({".......", ".......", ".......", ".......", ".......", "**.....", "*bg...."});
  struct Case {
    const char* name;
    Cells cells;
    int color;
  };
  // The board has omni birds at (0,0), (0,1) and (1,1), blue at (1,0) and green at (2,0). Omni
  // birds and empty cells are skipped, so the first path gives blue from its second cell, and a
  // path without a plain colour gives kEmptyCell.
  const Case cases[] = {
      {"an omni bird first, then blue", {{0, 0}, {1, 0}, {2, 0}}, COLOR_BLUE},
      {"green first", {{2, 0}, {1, 0}}, COLOR_GREEN},
      {"omni birds only", {{0, 0}, {0, 1}, {1, 1}}, kEmptyCell},
      {"an empty cell is passed over", {{3, 3}, {2, 0}}, COLOR_GREEN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board->colorOfPath(pathOf(c.cells)), c.color) << c.name;
  }
  // A path of omni birds alone is valid and goes unreported, unlike an empty path, which gives the
  // same colour but is reported.
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(GOBoardTest, APathIsPlacedAtTheMeanOfItsCells) {
  GOBoard* board = makeBoard();
  const Vec2 a = board->birdPositionAtIndex(Index2i::create(0, 0));
  const Vec2 b = board->birdPositionAtIndex(Index2i::create(3, 0));
  const Vec2 c = board->birdPositionAtIndex(Index2i::create(3, 3));
  // The mean of x is (0 + 3 + 3) / 3 = 2 and of y (0 + 0 + 3) / 3 = 1, so the result is the centre
  // of (2,1), a cell that is not on the path.
  const Vec2 mean = board->positionOfPath(pathOf({{0, 0}, {3, 0}, {3, 3}}));
  EXPECT_FLOAT_EQ(mean.x, (a.x + b.x + c.x) / 3);
  EXPECT_FLOAT_EQ(mean.y, (a.y + b.y + c.y) / 3);
  EXPECT_EQ(board->positionOfPath(pathOf({{4, 2}})),
            board->birdPositionAtIndex(Index2i::create(4, 2)));
}

TEST_F(GOBoardTest, ReportsOnCellsOffTheBoardAndEmptyPaths) {
  GOBoard* board = makeBoard();
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* site;
  };
  // Each bad call makes exactly one report and still returns something harmless to compare: null
  // for a bird, the board's own position for a place, kEmptyCell for a colour.
  const Case cases[] = {
      {"a bird left of the board", [&] { EXPECT_EQ(birdOf(board, -1, 0), nullptr); },
       "Classes/GOBoard function:birdAtIndex"},
      {"a bird above the board", [&] { EXPECT_EQ(birdOf(board, 0, 7), nullptr); },
       "Classes/GOBoard function:birdAtIndex"},
      {"no bird for no cell", [&] { EXPECT_EQ(board->birdAtIndex(nullptr), nullptr); },
       "Classes/GOBoard function:birdAtIndex"},
      {"the place of an empty path",
       [&] { EXPECT_EQ(board->positionOfPath(ObjectArray::create()), board->getPosition()); },
       "Classes/GOBoard function:positionOfPath"},
      {"the colour of an empty path",
       [&] { EXPECT_EQ(board->colorOfPath(ObjectArray::create()), kEmptyCell); },
       "Classes/GOBoard function:colorOfPath"},
      {"the colour of no path", [&] { EXPECT_EQ(board->colorOfPath(nullptr), kEmptyCell); },
       "Classes/GOBoard function:colorOfPath"},
  };
  for (const Case& c : cases) {
    reports.clear();
    c.call();
    EXPECT_EQ(assertionSites(reports), Sites{c.site}) << c.name;
  }
}

TEST_F(GOBoardTest, BirdsShowTheirColoursFrames) {
  for (int color = COLOR_ORANGE; color <= COLOR_OMNI; ++color) {
    GOBird* bird = GOBird::create(color);
    EXPECT_EQ(bird->getColor(), color);
    EXPECT_TRUE(bird->getSprite()->isFrameDisplayed(
        roost::SpriteFrameCache::current().spriteFrameByName(GOBird::frameNameOfColor(color))));
  }
  GOBird* empty = GOBird::create(kEmptyCell);
  // An empty bird is hidden but still carries the orange frame, so its frame alone does not tell
  // whether a cell is filled.
  EXPECT_FALSE(empty->getSprite()->isVisible());
  EXPECT_TRUE(empty->getSprite()->isFrameDisplayed(
      roost::SpriteFrameCache::current().spriteFrameByName("bird-orange.png")));
  EXPECT_FLOAT_EQ(empty->getSize(), kCell);

  // An unknown colour empties the bird and is logged; it is not stored.
  empty->setColor(9, false);
  EXPECT_EQ(empty->getColor(), kEmptyCell);
  EXPECT_TRUE(reports.logged("GOBird: no colour 9; the bird is emptied"));
  drainPool();
}

}  // namespace
}  // namespace board_test
