/*
 * Tests the rule that lets omni birds count as any colour when groups are searched for
 * elimination. A decorator wraps an adjacency mode, which supplies the threshold and the board,
 * and answers paths of cells sorted longest first. Boards are drawn as text and paths compared as
 * text, so a failure shows the cells. Later tests take the helper steps one at a time: finding
 * omni cells, recolouring a copy, sorting, and dropping paths that lie inside others. The board
 * passed in must come out unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AdjacencyMode.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "ObjectSet.h"
#include "OmniColorModeDecorator.h"
#include "PuzzleTestSupport.h"

namespace {

using puzzle_test::boardFromRows;
using puzzle_test::cellsMarked;
using puzzle_test::cellsText;
using puzzle_test::pathTexts;
using puzzle_test::rowsFromBoard;
using Rows = std::vector<std::string>;

class OmniColorModeDecoratorTest : public roost::testing::EngineTest {
 protected:
  // The decorator as the play layer makes it: around AdjacencyMode(6).
  static OmniColorModeDecorator* omniRule(Matrixi* board) {
    return OmniColorModeDecorator::create(AdjacencyMode::create(6, board));
  }

  // Keeps the cells in the order given, which matters where paths are compared as arrays.
  static ObjectArray* path(std::initializer_list<std::pair<int, int>> cells) {
    ObjectArray* array = ObjectArray::create();
    for (auto [x, y] : cells) array->addObject(Index2i::create(x, y));
    return array;
  }

  // Takes its argument by value, so the caller's list keeps its order.
  static Rows sorted(Rows texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
  }
};

TEST_F(OmniColorModeDecoratorTest, WithoutOmniBirdsTheWrappedAnswerComesUnchanged) {
  // Both groups have exactly six cells, the threshold. Array equality depends on order, so this
  // also proves that the two paths come in the same order as from the plain mode.
  Matrixi* board = boardFromRows({"ggg.ooo",  //
                                  "ggg.ooo",  //
                                  "......."});
  ObjectArray* decorated = omniRule(board)->eliminationPaths();
  ObjectArray* plain = AdjacencyMode::create(6, board)->eliminationPaths();
  EXPECT_EQ(decorated->count(), 2u);
  EXPECT_TRUE(decorated->isEqual(plain));
}

struct OmniCase {
  const char* name;
  Rows board;
  // Each expected path drawn with 'x' on the board's size; their order is free.
  std::vector<Rows> paths;
};

TEST_F(OmniColorModeDecoratorTest, OmniBirdsJoinEveryAdjacentGroup) {
  // An omni counts in full for each group it joins: between five blue and five green it makes 5 +
  // 1 = 6 for both, while with three on either side it reaches only 4. Where one result contains
  // another, such as seven cells around a row of six, only the larger is expected.
  const OmniCase cases[] = {
      {"five orange and an omni continuing the row", {"ooooo*"}, {{"xxxxxx"}}},
      {"an omni between five blue and five green belongs to both",
       {"bbbbb*ggggg"},
       {{"xxxxxx....."}, {".....xxxxxx"}}},
      {"groups of four stay below the threshold", {"bbb*ggg"}, {}},
      {"six omni birds alone are one group",
       {"***",  //
        "***"},
       {{"xxx",  //
         "xxx"}}},
      {"six orange and a touching omni give seven, not also six",
       {"*......",  //
        "oooooo."},
       {{"x......",  //
         "xxxxxx."}}},
      {"an omni bridges two small groups of one colour", {"ooo*ooo"}, {{"xxxxxxx"}}},
      {"diagonal contact through the omni counts for both colours",
       {"ooo..",  //
        "oo*gg",  //
        "..ggg"},
       {{"xxx..",  //
         "xxx..",  //
         "....."},
        {".....",  //
         "..xxx",  //
         "..xxx"}}},
      {"a group without omni birds is reported once",
       {"gggggg",  //
        "......",  //
        "ooooo*"},
       {{"xxxxxx",  //
         "......",  //
         "......"},
        {"......",  //
         "......",  //
         "xxxxxx"}}},
      {"an omni group inside a larger coloured group is dropped",
       {"***ooo",  //
        "***..."},
       {{"xxxxxx",  //
         "xxx..."}}},
  };
  for (const OmniCase& c : cases) {
    Matrixi* board = boardFromRows(c.board);
    ObjectArray* paths = omniRule(board)->eliminationPaths();
    Rows expected;
    // cellsMarked writes cells by ascending x, then y, so the comparison holds only if the paths
    // list their cells in that order too.
    for (const Rows& drawing : c.paths) expected.push_back(cellsMarked(drawing, 'x'));
    // Sorting both sides removes the order of the paths, which is checked by length alone in the
    // loop below.
    EXPECT_EQ(sorted(pathTexts(paths)), sorted(expected)) << c.name;
    // Starting at 1 compares neighbours in the list and skips the loop for empty and single
    // results.
    for (size_t i = 1; i < paths->count(); ++i) {
      EXPECT_GE(roost::objectAt<ObjectArray>(paths, i - 1)->count(),
                roost::objectAt<ObjectArray>(paths, i)->count())
          << c.name << ": not longest first";
    }
  }
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(OmniColorModeDecoratorTest, WrappedModeExaminesTheBoardAgainAfterwards) {
  // Orange has five cells plus both omni birds, seven in all. Green has four plus both, exactly
  // six, but reaches the omni at (5,1) only diagonally from (4,0), so two paths also depend on
  // diagonal contact.
  Rows rows = {"ooooo*",  //
               "*gggg."};
  Matrixi* board = boardFromRows(rows);
  AdjacencyMode* mode = AdjacencyMode::create(6, board);
  OmniColorModeDecorator* decorator = OmniColorModeDecorator::create(mode);
  EXPECT_EQ(decorator->getColorMatrix(), board);
  EXPECT_EQ(decorator->eliminationPaths()->count(), 2u);
  // The wrapped mode must point at the original board again after the search, or its next user
  // would examine some other matrix.
  EXPECT_EQ(mode->getColorMatrix(), board);
  EXPECT_EQ(decorator->getColorMatrix(), board);
  EXPECT_EQ(rowsFromBoard(board), rows);
}

TEST_F(OmniColorModeDecoratorTest, ThresholdAndModeBelongToTheWrappedMode) {
  AdjacencyMode* mode = AdjacencyMode::create(6, boardFromRows({"oooo*"}));
  OmniColorModeDecorator* decorator = OmniColorModeDecorator::create(mode);
  // One reference comes from create and the second from the decorator, which retains its mode.
  EXPECT_EQ(mode->retainCount(), 2u);
  EXPECT_EQ(decorator->getMode(), mode);
  EXPECT_EQ(decorator->getThreshold(), 6);
  // Four orange and one omni make five cells, which is below 6 but enough once the threshold is
  // lowered to 5.
  EXPECT_EQ(decorator->eliminationPaths()->count(), 0u);
  EXPECT_EQ(decorator->setThreshold(5), decorator);
  EXPECT_EQ(mode->getThreshold(), 5);
  EXPECT_EQ(decorator->getThreshold(), 5);
  EXPECT_EQ(decorator->eliminationPaths()->count(), 1u);

  // The null board does no harm here, because only the threshold is read from this mode.
  AdjacencyMode* other = AdjacencyMode::create(2, nullptr);
  EXPECT_EQ(decorator->setMode(other), decorator);
  // Replacing the mode releases the old one and retains the new one, so the counts change from 2
  // to 1 and from 1 to 2.
  EXPECT_EQ(mode->retainCount(), 1u);
  EXPECT_EQ(other->retainCount(), 2u);
  EXPECT_EQ(decorator->getThreshold(), 2);
}

TEST_F(OmniColorModeDecoratorTest, NullModeIsRefused) {
  // Creation fails with a null result and one log line, so callers must check what they get.
  EXPECT_EQ(OmniColorModeDecorator::create(nullptr), nullptr);
  EXPECT_EQ(reports.logLines().size(), 1u);
}

TEST_F(OmniColorModeDecoratorTest, OmniCellsAreFoundInColumnOrderAndRecoloured) {
  Rows rows = {"*.o",  //
               "o**"};
  Matrixi* board = boardFromRows(rows);
  OmniColorModeDecorator* decorator = omniRule(board);
  ObjectArray* omniCells = decorator->omniColorIndexArray();
  // Column order means ascending x, then y: the top-left omni at (0,1) comes before the two in the
  // bottom row.
  EXPECT_EQ(cellsText(omniCells), "(0,1)(1,0)(2,0)");

  // Only the listed cells take the new colour, and they do so in a new matrix; the source board is
  // compared with its drawing afterwards.
  Matrixi* purple = OmniColorModeDecorator::copyMatrixWithOmniColorInArrayBecomeColor(
      board, omniCells, COLOR_PURPLE);
  EXPECT_NE(purple, board);
  EXPECT_EQ(rowsFromBoard(purple), (Rows{"p.o",  //
                                         "opp"}));
  EXPECT_EQ(rowsFromBoard(board), rows);
}

TEST_F(OmniColorModeDecoratorTest, DedupCollapsesEqualPathsAndDropsSubpaths) {
  // Six paths go in and three come out. The repeated three-cell path collapses to one, (0,0)(1,0)
  // lies inside a longer path, and (6,6)(5,5) lies inside the other although its cells are in
  // reverse order.
  ObjectArray* paths = ObjectArray::create();
  paths->addObject(path({{0, 0}, {1, 0}}));
  paths->addObject(path({{5, 5}, {5, 6}, {6, 6}}));
  paths->addObject(path({{0, 0}, {1, 0}, {2, 0}}));
  paths->addObject(path({{5, 5}, {5, 6}, {6, 6}}));
  paths->addObject(path({{3, 3}}));
  paths->addObject(path({{6, 6}, {5, 5}}));
  ObjectArray* result = OmniColorModeDecorator::dedup(paths);
  EXPECT_EQ(sorted(pathTexts(result)), (Rows{"(0,0)(1,0)(2,0)", "(3,3)", "(5,5)(5,6)(6,6)"}));
  // The result is longest first, so the single-cell path must be last. The two paths of three may
  // come in either order, which is why the texts above are sorted.
  EXPECT_EQ(roost::objectAt<ObjectArray>(result, 2)->count(), 1u);
}

TEST_F(OmniColorModeDecoratorTest, RemoveSubpathKeepsTheFirstOfEqualCellSets) {
  // The list is already longest first, so a path that contains another comes before it.
  ObjectArray* paths = ObjectArray::create();
  paths->addObject(path({{0, 0}, {0, 1}, {0, 2}}));
  paths->addObject(path({{0, 2}, {0, 1}, {0, 0}}));  // same cells, other order
  paths->addObject(path({{0, 1}, {1, 1}}));          // shares a cell only
  paths->addObject(path({{0, 1}}));
  // Sharing (0,1) with the first path is not enough to drop the third one, because (1,1) is not
  // covered.
  EXPECT_EQ(pathTexts(OmniColorModeDecorator::removeSubpath(paths)),
            (Rows{"(0,0)(0,1)(0,2)", "(0,1)(1,1)"}));
}

TEST_F(OmniColorModeDecoratorTest, SubpathTestLooksAtEveryKeptSet) {
  ObjectSet* kept = ObjectSet::create();
  kept->addObject(ObjectSet::create(path({{0, 0}, {0, 1}})));
  kept->addObject(ObjectSet::create(path({{4, 4}, {4, 5}, {5, 5}})));
  struct Case {
    ObjectArray* cells;
    bool subpath;
  };
  // All cells must lie in one and the same kept set: (0,1) and (4,4) are each covered, but by
  // different sets, so the answer is false. The empty path is a subset of whatever set is there.
  const Case cases[] = {{path({{5, 5}, {4, 4}}), true},
                        {path({{0, 1}}), true},
                        {path({{0, 1}, {4, 4}}), false},
                        {ObjectArray::create(), true}};
  for (const Case& c : cases) {
    EXPECT_EQ(OmniColorModeDecorator::isPathSubpathOfAnyPathIn(ObjectSet::create(c.cells), kept),
              c.subpath)
        << cellsText(c.cells);
  }
  // With no kept sets there is nothing to be a subset of, so even the empty path gives false.
  EXPECT_FALSE(
      OmniColorModeDecorator::isPathSubpathOfAnyPathIn(ObjectSet::create(), ObjectSet::create()));
}

TEST_F(OmniColorModeDecoratorTest, PathsSortLongestFirst) {
  ObjectArray* paths = ObjectArray::create();
  paths->addObject(path({{0, 0}}));
  paths->addObject(path({{1, 0}, {1, 1}, {1, 2}}));
  paths->addObject(path({{2, 0}, {2, 1}}));
  EXPECT_TRUE(LongToShort()(paths->objectAtIndex(1), paths->objectAtIndex(2)));
  EXPECT_FALSE(LongToShort()(paths->objectAtIndex(2), paths->objectAtIndex(1)));
  // Comparing a path with itself must give false, since sorting needs a strict ordering.
  EXPECT_FALSE(LongToShort()(paths->objectAtIndex(0), paths->objectAtIndex(0)));
  OmniColorModeDecorator::sortPathLongToShort(paths);
  EXPECT_EQ(pathTexts(paths), (Rows{"(1,0)(1,1)(1,2)", "(2,0)(2,1)", "(0,0)"}));
}

}  // namespace
