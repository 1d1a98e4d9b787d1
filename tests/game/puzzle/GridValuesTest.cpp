/*
 * Pins down the value types under the puzzle board: the integer grid, the integer array and the
 * cell index. Grids are addressed through index objects or plain coordinates, and a bad index or
 * size produces an assertion report instead of stopping the test, so the tests compare the
 * captured report sites and then check that the data is unchanged. Copies must own separate
 * storage, and moved-from objects must read as empty. The index tests fix the order of directions
 * and neighbours that path lists depend on.
 */
#include <gtest/gtest.h>

#include <utility>

#include "Arrayi.h"
#include "Color.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "PuzzleTestSupport.h"

namespace {

using puzzle_test::assertionSites;
using puzzle_test::cellsText;
using Sites = std::vector<std::string>;

class GridValuesTest : public roost::testing::EngineTest {};

TEST_F(GridValuesTest, MatrixIsColumnMajor) {
  Matrixi* filled = Matrixi::create(3, 2, 5);
  EXPECT_EQ(filled->getWidth(), 3);
  EXPECT_EQ(filled->getHeight(), 2);
  // Reads the storage directly: all 3 × 2 elements must hold the fill value.
  EXPECT_EQ(std::vector<int>(filled->getData(), filled->getData() + 6), std::vector<int>(6, 5));

  const int values[] = {0, 1, 2, 3, 4, 5};
  Matrixi* matrix = Matrixi::create(3, 2, values);
  EXPECT_EQ(matrix->valueAt(Index2i::create(2, 1)), 5);  // element 2 × 2 + 1
  EXPECT_EQ(matrix->valueAt(Index2i::create(1, 0)), 2);
  // Cell (0,1) is element 0 × 2 + 1 = 1, because the height is the stride between columns.
  matrix->setValue(9, Index2i::create(0, 1));
  EXPECT_EQ(matrix->getData()[1], 9);
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(GridValuesTest, ValidIndicesStayInsideTheGrid) {
  struct Case {
    int x, y;
    bool valid;
  };
  // For 3 × 2 the valid range is x 0 to 2 and y 0 to 1, so (3,0) and (0,2) each lie one step past
  // an edge.
  const Case cases[] = {{0, 0, true},   {2, 1, true},   {3, 0, false}, {0, 2, false},
                        {-1, 0, false}, {0, -1, false}, {3, 2, false}};
  Matrixi* matrix = Matrixi::create(3, 2, 0);
  for (const Case& c : cases) {
    EXPECT_EQ(matrix->isValidIndex(Index2i::create(c.x, c.y)), c.valid) << c.x << "," << c.y;
  }
  EXPECT_FALSE(matrix->isValidIndex(nullptr));
}

TEST_F(GridValuesTest, InvalidMatrixIndicesAreReportedAndTouchNothing) {
  Matrixi* matrix = Matrixi::create(2, 2, 7);
  // The returned value is ignored, since what matters for an invalid read is the report.
  matrix->valueAt(Index2i::create(2, 0));
  matrix->setValue(1, Index2i::create(0, -1));
  matrix->setValue(1, nullptr);
  EXPECT_EQ(assertionSites(reports),
            (Sites{"Classes/Matrixi function:valueAt", "Classes/Matrixi function:setValue",
                   "Classes/Matrixi function:setValue"}));
  EXPECT_EQ(std::vector<int>(matrix->getData(), matrix->getData() + 4), std::vector<int>(4, 7));
}

TEST_F(GridValuesTest, MatrixSizesBelowOneAreReportedPerSide) {
  struct Case {
    int width, height;
    size_t reportCount;
  };
  // A bad width and a bad height are reported separately, so 0 × 0 gives two reports and -2 × 2
  // gives one.
  const Case cases[] = {{0, 3, 1}, {3, 0, 1}, {0, 0, 2}, {-2, 2, 1}};
  for (const Case& c : cases) {
    // Reports pile up across loop passes, so they are cleared before the constructor under test
    // runs.
    reports.clear();
    Matrixi* matrix = Matrixi::create(c.width, c.height, 0);
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(assertionSites(reports), Sites(c.reportCount, "Classes/Matrixi function:Matrixi"))
        << c.width << " x " << c.height;
    // A negative side must not survive as a negative width, and the grid made from a bad size has
    // no valid cell.
    EXPECT_GE(matrix->getWidth(), 0);
    EXPECT_FALSE(matrix->isValidIndex(Index2i::create(0, 0)));
  }
  reports.clear();
  // The cast selects the overload that takes initial values. A null source with width 0 yields
  // just the one size report.
  Matrixi::create(0, 2, static_cast<const int*>(nullptr));
  EXPECT_EQ(assertionSites(reports), Sites{"Classes/Matrixi function:Matrixi"});
}

TEST_F(GridValuesTest, MatrixDescriptionPrintsTheTopRowFirst) {
  Matrixi* matrix = Matrixi::create(2, 2, -1);
  matrix->setValue(1, Index2i::create(0, 1));
  // The 1 sits at y = 1, the top row of two, so it is printed first. Numbers are padded to two
  // characters and followed by a comma.
  EXPECT_EQ(matrix->description(), " 1,-1,\n-1,-1,\n");
  EXPECT_EQ(Matrixi::create(3, 1, 12)->description(), "12,12,12,\n");
}

TEST_F(GridValuesTest, MatrixCopiesAreDeepAndMovesEmptyTheSource) {
  const int values[] = {1, 2, 3, 4, 5, 6};
  Matrixi* original = Matrixi::create(2, 3, values);
  Matrixi* copy = Matrixi::create(original);
  // Changing the original after the copy was made shows whether the two share storage.
  original->setValue(0, 0, 0);
  EXPECT_EQ(copy->getWidth(), 2);
  EXPECT_EQ(copy->getHeight(), 3);
  EXPECT_EQ(copy->valueAt(0, 0), 1);

  Matrixi constructed(*copy);
  // The reference count belongs to the object and not to its value, so a copy-constructed matrix
  // starts at one and leaves the source's count alone.
  EXPECT_EQ(constructed.retainCount(), 1u);
  EXPECT_EQ(copy->retainCount(), 1u);
  EXPECT_EQ(constructed.description(), copy->description());

  Matrixi moved(std::move(constructed));
  EXPECT_EQ(moved.description(), copy->description());
  // The moved-from matrix is read on purpose: it must be a valid 0 × 0 grid in which even (0,0) is
  // refused.
  EXPECT_EQ(constructed.getWidth(), 0);
  EXPECT_EQ(constructed.getHeight(), 0);
  EXPECT_FALSE(constructed.isValidIndex(0, 0));

  Matrixi decoded;
  EXPECT_EQ(decoded.getWidth(), 0);
  decoded = std::move(moved);
  // With height 3, cell (1,2) is element 1 × 3 + 2 = 5, which holds 6.
  EXPECT_EQ(decoded.valueAt(1, 2), 6);
  EXPECT_EQ(moved.getHeight(), 0);
  EXPECT_EQ(decoded.retainCount(), 1u);

  // The result of copy() belongs to the caller and is released here, unlike the results of create.
  Matrixi* copied = decoded.copy();
  EXPECT_EQ(copied->description(), decoded.description());
  copied->release();
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(GridValuesTest, ArrayValuesAndReports) {
  const int values[] = {3, -1, 12};
  Arrayi* array = Arrayi::create(3, values);
  EXPECT_EQ(array->getSize(), 3);
  // Padding to two characters leaves -1 and 12 as they are and puts a space before 3.
  EXPECT_EQ(array->description(), " 3,-1,12,\n");
  array->setValue(4, 1);
  EXPECT_EQ(array->valueAt(1), 4);
  EXPECT_TRUE(array->isValidIndex(2));
  EXPECT_FALSE(array->isValidIndex(3));
  EXPECT_FALSE(array->isValidIndex(-1));

  // Index 3 is one past the end and -1 one before the start. Both calls are reported, and the
  // description below shows that nothing was written.
  array->valueAt(3);
  array->setValue(0, -1);
  EXPECT_EQ(assertionSites(reports),
            (Sites{"Classes/Arrayi function:valueAt", "Classes/Arrayi function:setValue"}));
  EXPECT_EQ(array->description(), " 3, 4,12,\n");
}

TEST_F(GridValuesTest, EmptyArrayIsReportedAndStillMade) {
  // The second 0 is an int and so selects the fill-value overload. A size of zero is reported, yet
  // an empty array still comes back.
  Arrayi* empty = Arrayi::create(0, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getSize(), 0);
  EXPECT_EQ(empty->description(), "\n");
  EXPECT_EQ(assertionSites(reports), Sites{"Classes/Arrayi function:Arrayi"});
}

TEST_F(GridValuesTest, ArrayCopiesAreDeepAndMovesEmptyTheSource) {
  Arrayi* original = Arrayi::create(2, 8);
  Arrayi* copy = Arrayi::create(original);
  original->setValue(1, 0);
  EXPECT_EQ(copy->description(), " 8, 8,\n");

  Arrayi constructed(*copy);
  Arrayi moved(std::move(constructed));
  // Only the moved-from array becomes empty; the values and a fresh count of one are in the new
  // object.
  EXPECT_EQ(constructed.getSize(), 0);
  EXPECT_EQ(moved.description(), " 8, 8,\n");
  EXPECT_EQ(moved.retainCount(), 1u);
  Arrayi assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned.getSize(), 2);
  EXPECT_EQ(moved.getSize(), 0);
}

TEST_F(GridValuesTest, NextIndexFollowsTheDirectionTableWithoutBounds) {
  // The table starts at (1,0) and turns towards positive y in eighths of a circle, so the even
  // entries are the orthogonal steps and the odd ones the diagonals.
  const char* expected[kDirectionCount] = {"(1,0)",  "(1,1)",   "(0,1)",  "(-1,1)",
                                           "(-1,0)", "(-1,-1)", "(0,-1)", "(1,-1)"};
  Index2i* origin = Index2i::create(0, 0);
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    EXPECT_EQ(origin->nextIndexIn(static_cast<Direction>(direction))->description(),
              expected[direction]);
  }
  // A step off the board still gives an index object, so callers must ask the matrix whether it is
  // valid before using it.
  EXPECT_FALSE(Matrixi::create(7, 7, -1)->isValidIndex(origin->nextIndexIn(DIRECTION_LEFT)));
}

TEST_F(GridValuesTest, CrossAroundListsTheOrthogonalNeighboursInDirectionOrder) {
  // These are entries 0, 2, 4 and 6 of the direction table, in the same order.
  EXPECT_EQ(cellsText(Index2i::create(0, 0)->indicesCrossAround()), "(1,0)(0,1)(-1,0)(0,-1)");
}

TEST_F(GridValuesTest, CorssAroundIsTrueOnlyForOrthogonalNeighbours) {
  struct Case {
    int x, y;
    bool neighbour;
  };
  // The rule amounts to |dx| + |dy| = 1: (4,4) gives 2, (3,5) gives 2 and the centre itself gives
  // 0.
  const Case cases[] = {{3, 4, true},  {2, 3, true},  {4, 3, true},  {3, 2, true},
                        {4, 4, false}, {2, 2, false}, {3, 3, false}, {3, 5, false}};
  Index2i* center = Index2i::create(3, 3);
  for (const Case& c : cases) {
    EXPECT_EQ(center->corssAround(Index2i::create(c.x, c.y)), c.neighbour) << c.x << "," << c.y;
  }
  EXPECT_FALSE(center->corssAround(nullptr));
}

TEST_F(GridValuesTest, IndexEqualityIsByCoordinates) {
  Index2i* a = Index2i::create(2, 5);
  EXPECT_TRUE(a->isEqual(a));
  EXPECT_TRUE(a->isEqual(Index2i::create(2, 5)));
  EXPECT_FALSE(a->isEqual(Index2i::create(5, 2)));
  // An object of another class compares unequal, and so does null.
  EXPECT_FALSE(a->isEqual(ObjectArray::create()));
  EXPECT_FALSE(a->isEqual(nullptr));

  // The setters change the object in place and return it, so after the chain the same object reads
  // (-4,1).
  EXPECT_EQ(a->setX(-4)->setY(1), a);
  EXPECT_EQ(a->description(), "(-4,1)");
  Index2i copied(*a);
  EXPECT_TRUE(copied.isEqual(a));
  EXPECT_EQ(copied.retainCount(), 1u);
}

}  // namespace
