/*
 * Checks on small boards which groups of touching birds of one colour vanish, and in what order.
 * Boards are text rows with the top row first, while cells are written (column,row) with (0,0) at
 * the bottom left. eliminationPaths() labels the groups by flood fill, counts the cells of each
 * label and gives one path for each group that reaches the threshold. The helpers turn paths and
 * labels back into text for comparison. Further tests take the steps one at a time, where a label
 * matrix has to exist before a fill can start.
 */
#include <gtest/gtest.h>

#include "AdjacencyMode.h"
#include "Arrayi.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "PuzzleTestSupport.h"

namespace {

using puzzle_test::assertionSites;
using puzzle_test::boardFromRows;
using puzzle_test::cellsMarked;
using puzzle_test::cellsText;
using puzzle_test::drawPaths;
using puzzle_test::pathTexts;
using puzzle_test::rowsFromLabels;
using Rows = std::vector<std::string>;

class AdjacencyModeTest : public roost::testing::EngineTest {};

// One board with its expected result. The drawing has the board's shape, the letters give the
// order of the paths, and a dot marks a cell that stays.
struct PathsCase {
  const char* name;
  int threshold;
  Rows board;
  // The paths drawn on the board: 'a' marks the first path, 'b' the second.
  Rows paths;
};

TEST_F(AdjacencyModeTest, GroupsThatReachTheThresholdVanishInScanOrder) {
  // The scan goes column by column from the left and upwards within a column, and a group takes
  // its place when its first cell is met. In the last case the pair of g at the bottom left is met
  // first but is too small, so the three o become path 'a'. The g group starting at (3,0) follows
  // as 'b', then the b group starting at (3,1) as 'c'.
  const PathsCase cases[] = {
      {"a line of six vanishes",
       6,
       {"......",  //
        "oooooo"},
       {"......",  //
        "aaaaaa"}},
      {"a line of five does not",
       6,
       {"......",  //
        "ooooo."},
       {"......",  //
        "......"}},
      {"exactly the threshold vanishes, one below does not",
       4,
       {"gg..bbb",  //
        "gg....."},
       {"aa.....",  //
        "aa....."}},
      {"six on a diagonal are one group",
       6,
       {".....b",  //
        "....b.",  //
        "...b..",  //
        "..b...",  //
        ".b....",  //
        "b....."},
       {".....a",  //
        "....a.",  //
        "...a..",  //
        "..a...",  //
        ".a....",  //
        "a....."}},
      {"an omni bird is a colour of its own here", 6, {"ooooo*"}, {"......"}},
      {"six omni birds alone are a group",
       6,
       {"***...",  //
        "***..."},
       {"aaa...",  //
        "aaa..."}},
      {"the group whose leftmost column is further left comes first",
       3,
       {"..ggg",  //
        ".....",  //
        ".ppp."},
       {"..bbb",  //
        ".....",  //
        ".aaa."}},
      {"with equal leftmost columns the lower group comes first",
       3,
       {"ggg",  //
        "...",  //
        "ppp"},
       {"bbb",  //
        "...",  //
        "aaa"}},
      {"colours and gaps separate groups; small groups take no path number",
       3,
       {"oo.bb",  //
        "o..bg",  //
        "gg.gg"},
       {"aa.cc",  //
        "a..cb",  //
        "...bb"}},
  };
  for (const PathsCase& c : cases) {
    Matrixi* board = boardFromRows(c.board);
    ObjectArray* paths = AdjacencyMode::create(c.threshold, board)->eliminationPaths();
    EXPECT_EQ(drawPaths(paths, board->getWidth(), board->getHeight()), c.paths) << c.name;
    // Cells of a path are in column order, so the drawing fixes each path's text.
    Rows texts = pathTexts(paths);
    // The drawing shows which cells belong together but not their order inside a path, so the text
    // of path i is also compared with the cells marked 'a' + i.
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i], cellsMarked(c.paths, static_cast<char>('a' + i))) << c.name;
    }
  }
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(AdjacencyModeTest, PathCellsComeInColumnOrderNotFloodFillOrder) {
  // The fill starts at (0,0) and reaches (1,0) before (0,1); the path lists
  // the whole first column, bottom to top, before the second.
  Matrixi* board = boardFromRows({"b..",  //
                                  "b..",  //
                                  "bbb"});
  ObjectArray* paths = AdjacencyMode::create(5, board)->eliminationPaths();
  EXPECT_EQ(pathTexts(paths), Rows{"(0,0)(0,1)(0,2)(1,0)(2,0)"});

  // The two cells on the right hang on by their corners only. From (1,1) the fill looks up-right
  // to (2,2) before down-right to (2,0), yet the path lists (2,0) first.
  Matrixi* hook = boardFromRows({"..p",  //
                                 "pp.",  //
                                 "..p"});
  EXPECT_EQ(pathTexts(AdjacencyMode::create(4, hook)->eliminationPaths()),
            Rows{"(0,1)(1,1)(2,0)(2,2)"});
}

TEST_F(AdjacencyModeTest, LabelsNumberGroupsInTheOrderTheScanMeetsThem) {
  Matrixi* board = boardFromRows({"g.o",  //
                                  "g.b",  //
                                  "og."});
  AdjacencyMode* mode = AdjacencyMode::create(6, board);
  mode->floodFillLabel();
  // Labels run from 0, so four groups use 0 to 3. The threshold of 6 plays no part in labelling:
  // even single birds get a number.
  EXPECT_EQ(mode->getLabelCount(), 4);
  EXPECT_EQ(rowsFromLabels(mode->getLabelMatrix()), (Rows{"1.3",  //
                                                          "1.2",  //
                                                          "01."}));
  // The index in the counts is the label. Label 1 has three cells because the g at (1,0) touches
  // (0,1) by a corner.
  EXPECT_EQ(mode->nodeCountsForEachLabel()->description(), " 1, 3, 1, 1,\n");
}

TEST_F(AdjacencyModeTest, ThresholdTestIsAtLeast) {
  // No board is needed, since the answer depends only on the threshold and the counts passed in.
  AdjacencyMode* mode = AdjacencyMode::create(3, nullptr);
  const int values[] = {2, 3, 4};
  Arrayi* counts = Arrayi::create(3, values);
  EXPECT_FALSE(mode->hasEnoughNodesForLabel(0, counts));
  EXPECT_TRUE(mode->hasEnoughNodesForLabel(1, counts));
  EXPECT_TRUE(mode->hasEnoughNodesForLabel(2, counts));
}

TEST_F(AdjacencyModeTest, NeighboursAreTheSameColourInDirectionOrder) {
  Matrixi* board = boardFromRows({"ooo",  //
                                  "ooo",  //
                                  "ooo"});
  AdjacencyMode* mode = AdjacencyMode::create(6, board);
  // The order starts at the right and turns counter-clockwise. Around the corner (0,0) the same
  // order holds, with the cells outside the board left out.
  EXPECT_EQ(cellsText(mode->sameColorNeighborsAround(Index2i::create(1, 1))),
            "(2,1)(2,2)(1,2)(0,2)(0,1)(0,0)(1,0)(2,0)");
  EXPECT_EQ(cellsText(mode->sameColorNeighborsAround(Index2i::create(0, 0))), "(1,0)(1,1)(0,1)");

  Matrixi* mixed = boardFromRows({"*g.",  //
                                  "ooo",  //
                                  "bo."});
  AdjacencyMode* mixedMode = AdjacencyMode::create(6, mixed);
  // Only the three o are listed. The omni bird at (0,2) does not match o here, and neither do the
  // g and the b.
  EXPECT_EQ(cellsText(mixedMode->sameColorNeighborsAround(Index2i::create(1, 1))),
            "(2,1)(0,1)(1,0)");
  // The empty cell (2,0) touches only o birds, so nothing matches it.
  EXPECT_EQ(cellsText(mixedMode->sameColorNeighborsAround(Index2i::create(2, 0))), "");
}

TEST_F(AdjacencyModeTest, FloodFillStartsOnlyFromUnlabelledBirds) {
  Matrixi* board = boardFromRows({"o.",  //
                                  "oo"});
  AdjacencyMode* mode = AdjacencyMode::create(6, board);
  // A full cell is refused too while there is no label matrix, so initLabel() has to come first.
  EXPECT_FALSE(mode->canFloodFillLabelFrom(Index2i::create(0, 0)));  // no labelling yet
  mode->initLabel();
  EXPECT_TRUE(mode->canFloodFillLabelFrom(Index2i::create(0, 0)));
  EXPECT_FALSE(mode->canFloodFillLabelFrom(Index2i::create(1, 1)));  // empty
  // Starting at (1,0) the fill takes (0,0) and (0,1) as well, which is why (0,1) is refused as a
  // start afterwards. All three carry the label 0.
  mode->floodFillLabelFrom(Index2i::create(1, 0));
  EXPECT_FALSE(mode->canFloodFillLabelFrom(Index2i::create(0, 1)));  // labelled
  EXPECT_EQ(rowsFromLabels(mode->getLabelMatrix()), (Rows{"0.",      //
                                                          "00"}));
}

TEST_F(AdjacencyModeTest, FreshModeHasNoLabelsAndSettersAnswerTheMode) {
  AdjacencyMode* mode = AdjacencyMode::create(6, nullptr);
  EXPECT_EQ(mode->getLabelMatrix(), nullptr);
  EXPECT_EQ(mode->getLabelCount(), 0);
  EXPECT_EQ(mode->getThreshold(), 6);
  EXPECT_EQ(mode->getColorMatrix(), nullptr);
  Matrixi* board = boardFromRows({"o"});
  // The setters answer the mode itself, so calls can be chained.
  EXPECT_EQ(mode->setThreshold(1), mode);
  EXPECT_EQ(mode->setColorMatrix(board), mode);
  // The count set here must not leak into the next run: eliminationPaths() below still finds the
  // single group, which a threshold of 1 lets through.
  EXPECT_EQ(mode->setLabelCount(3), mode);
  EXPECT_EQ(mode->getColorMatrix(), board);
  EXPECT_EQ(mode->getThreshold(), 1);
  EXPECT_EQ(pathTexts(mode->eliminationPaths()), Rows{"(0,0)"});
}

TEST_F(AdjacencyModeTest, LabelMatrixIsRetainedAndReplacedOnEveryCall) {
  Matrixi* board = boardFromRows({"oo"});
  AdjacencyMode* mode = AdjacencyMode::create(2, board);
  // The mode and the board need references of their own, because draining the pool below would
  // otherwise release them in the middle of the test.
  mode->retain();
  board->retain();
  mode->eliminationPaths();
  Matrixi* firstLabels = mode->getLabelMatrix();
  // This reference keeps the first matrix alive after the mode drops it, so its count can still be
  // read.
  firstLabels->retain();
  drainPool();
  // The drain has removed the references the pool was holding, so the number left is exact.
  EXPECT_EQ(firstLabels->retainCount(), 2u);  // ours and the mode's

  ObjectArray* second = mode->eliminationPaths();
  EXPECT_NE(mode->getLabelMatrix(), firstLabels);
  // The second call stored a new matrix and released the old one. A count of 2 here would mean
  // that one matrix leaks with every call.
  EXPECT_EQ(firstLabels->retainCount(), 1u);
  EXPECT_EQ(pathTexts(second), Rows{"(0,0)(1,0)"});
  firstLabels->release();
  mode->release();
  board->release();
}

TEST_F(AdjacencyModeTest, UnchangedBoardGivesEqualResults) {
  Matrixi* board = boardFromRows({"ooog",  //
                                  "gggo",  //
                                  "bbbo"});
  AdjacencyMode* mode = AdjacencyMode::create(3, board);
  ObjectArray* first = mode->eliminationPaths();
  ObjectArray* second = mode->eliminationPaths();
  // Each call answers an array of its own with equal content, so labels left from the first run do
  // not affect the second.
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->isEqual(second));
  // Corners join here: the top three o and the two at the right form one group of five, and the g
  // at (3,2) joins the row of g. With the b row that makes three groups.
  EXPECT_EQ(first->count(), 3u);
}

TEST_F(AdjacencyModeTest, BoardWithoutBirdsReportsItsEmptyCounts) {
  Matrixi* board = boardFromRows({"...",  //
                                  "..."});
  ObjectArray* paths = AdjacencyMode::create(6, board)->eliminationPaths();
  EXPECT_EQ(paths->count(), 0u);
  Rows sites = assertionSites(reports);
  // Without this check the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(sites.empty());
  // With no birds there are no labels, so the array of counts is created with length zero, and its
  // constructor is what reports.
  for (const std::string& site : sites) EXPECT_EQ(site, "Classes/Arrayi function:Arrayi");
}

TEST_F(AdjacencyModeTest, MissingColourMatrixGivesNoPaths) {
  // A missing board still gives an array, empty but not null, so callers can ask for its count
  // without a check.
  EXPECT_EQ(AdjacencyMode::create(6, nullptr)->eliminationPaths()->count(), 0u);
  EXPECT_EQ(reports.logLines().size(), 1u);
}

}  // namespace
