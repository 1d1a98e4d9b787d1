/*
 * Checks the helpers that cut holes out of a rectangle: the strict overlap test, the split around
 * one hole, the merging of neighbours and the split around many holes, which gives merged pieces.
 * Fixed tables state the exact pieces and their order. A separate check on a grid of unit cells
 * judges whether pieces cover a window minus its holes, whatever their order. It verifies the
 * table entries and also stands in for a table where the holes are generated. Rectangles are
 * written as x, y, width, height, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RectUtil.h"
#include "ToolkitFixture.h"

namespace {

using roost::Rect;
using Rects = std::vector<Rect>;

// A shared edge or corner has no area and doesn't count. The rectangle at x = 10 begins exactly
// where the first one ends, so the answer is false.
TEST(StrictIntersectTest, OnlyOverlapsOfPositiveAreaCount) {
  struct Case {
    Rect b;
    bool expected;
    const char* what;
  };
  const Rect a(0, 0, 10, 10);
  const Case cases[] = {
      {{2, 3, 4, 5}, true, "inside"},
      {{-5, -5, 20, 20}, true, "around"},
      {{9, 9, 5, 5}, true, "over a corner"},
      {{10, 0, 5, 10}, false, "touching the right edge"},
      {{-5, 0, 5, 10}, false, "touching the left edge"},
      {{0, 10, 10, 5}, false, "touching the top edge"},
      {{10, 10, 3, 3}, false, "touching a corner"},
      {{20, 20, 3, 3}, false, "apart"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(util::strictIntersect(a, c.b), c.expected) << c.what;
    // Overlap is symmetric, so swapping the arguments must not change the answer.
    EXPECT_EQ(util::strictIntersect(c.b, a), c.expected) << c.what << ", reversed";
  }
}

// The left and right pieces take the full height, while the bottom and top ones are only as wide
// as the hole, so no two pieces overlap. For the hole {2, 3, 4, 5}, the right piece starts at 2 +
// 4 = 6 and the top one at 3 + 5 = 8, which leaves it a height of 2.
TEST(SplitOneHoleTest, PiecesComeLeftRightBottomTop) {
  struct Case {
    Rect hole;
    Rects expected;
    const char* what;
  };
  const Rect r(0, 0, 10, 10);
  // A strip without area is left out, so a hole yields between zero and four pieces. The hole {8,
  // 8, 5, 5} is cut off at 10, which leaves no room to its right or above it: just the left strip
  // and the 2 by 8 piece below remain.
  const Case cases[] = {
      {{2, 3, 4, 5}, {{0, 0, 2, 10}, {6, 0, 4, 10}, {2, 0, 4, 3}, {2, 8, 4, 2}}, "inside"},
      {{10, 0, 4, 10}, {{0, 0, 10, 10}}, "touching the edge leaves it whole"},
      {{30, 30, 4, 4}, {{0, 0, 10, 10}}, "apart"},
      {{-1, -1, 12, 12}, {}, "covering all"},
      {{0, 0, 10, 10}, {}, "the same rectangle"},
      {{-2, 4, 14, 2}, {{0, 0, 10, 4}, {0, 6, 10, 4}}, "as wide: bottom and top only"},
      {{0, 4, 10, 2}, {{0, 0, 10, 4}, {0, 6, 10, 4}}, "exactly as wide"},
      {{3, -5, 2, 20}, {{0, 0, 3, 10}, {5, 0, 5, 10}}, "as high: left and right only"},
      {{8, 8, 5, 5}, {{0, 0, 8, 10}, {8, 0, 2, 8}}, "over the top right corner"},
      {{-3, -3, 5, 5}, {{2, 0, 8, 10}, {0, 2, 2, 8}}, "over the bottom left corner"},
  };
  for (const Case& c : cases) {
    Rects out;
    util::split(r, c.hole, out);
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

// The one-hole split adds to its output and doesn't clear it. The split around many holes behaves
// differently and replaces what was there.
TEST(SplitOneHoleTest, AppendsToWhatIsThere) {
  Rects out{{100, 100, 1, 1}};
  util::split(Rect(0, 0, 10, 10), Rect(0, 0, 5, 10), out);
  EXPECT_EQ(out, (Rects{{100, 100, 1, 1}, {5, 0, 5, 10}}));
}

TEST(MergeTest, SortsByRowsThenColumnsAndJoinsOnlyExactHorizontalNeighbours) {
  struct Case {
    Rects input;
    Rects expected;
    const char* what;
  };
  // Two pieces join when one ends at the x where the next begins and both have the same y and
  // height. Sorting comes first, which makes the order of the input irrelevant. In the row of
  // three, the joined piece goes on to be compared with the next one: 2 + 4 + 1 gives the width 7.
  const Case cases[] = {
      {{}, {}, "empty"},
      {{{5, 5, 1, 1}}, {{5, 5, 1, 1}}, "one"},
      {{{0, 0, 3, 2}, {3, 0, 4, 2}}, {{0, 0, 7, 2}}, "neighbours"},
      {{{3, 0, 4, 2}, {0, 0, 3, 2}}, {{0, 0, 7, 2}}, "neighbours, the other way round"},
      {{{0, 0, 3, 2}, {3, 0, 4, 3}}, {{0, 0, 3, 2}, {3, 0, 4, 3}}, "different heights"},
      {{{0, 0, 3, 2}, {4, 0, 4, 2}}, {{0, 0, 3, 2}, {4, 0, 4, 2}}, "a gap between"},
      {{{0, 0, 3, 2}, {0, 2, 3, 2}}, {{0, 0, 3, 2}, {0, 2, 3, 2}}, "above: never joined"},
      {{{6, 0, 1, 1}, {0, 0, 2, 1}, {2, 0, 4, 1}}, {{0, 0, 7, 1}}, "three in a row"},
      {{{0, 0, 2, 10}, {6, 0, 4, 10}, {2, 0, 4, 3}, {2, 8, 4, 2}},
       {{0, 0, 2, 10}, {2, 0, 4, 3}, {6, 0, 4, 10}, {2, 8, 4, 2}},
       "the pieces of one hole: sorted, none joined"},
      {{{0, 5, 1, 1}, {3, 0, 1, 1}, {1, 0, 1, 1}},
       {{1, 0, 1, 1}, {3, 0, 1, 1}, {0, 5, 1, 1}},
       "lower rows first"},
  };
  for (const Case& c : cases) {
    // The merge works in place, so it gets a copy of the constant table entry.
    Rects rects = c.input;
    util::merge(rects);
    EXPECT_EQ(rects, c.expected) << c.what;
  }
}

// Covering checks on a grid: every unit cell of the window lies in exactly one
// piece when it is outside every hole and in none otherwise. Coordinates are
// whole numbers, so cell centres decide.
::testing::AssertionResult coversWindowMinusHoles(const Rect& window, const Rects& holes,
                                                  const Rects& pieces) {
  // Empty pieces are rejected first, because they contain no cell centre and the count below would
  // not notice them.
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].size.width <= 0 || pieces[i].size.height <= 0) {
      return ::testing::AssertionFailure() << "piece " << i << " is empty";
    }
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      // Compares each pair once, which is why the inner loop starts at i + 1.
      if (util::strictIntersect(pieces[i], pieces[j])) {
        return ::testing::AssertionFailure() << "pieces " << i << " and " << j << " overlap";
      }
    }
  }
  // Strict comparisons are enough here, since a centre such as 0.5 cannot fall on an edge with a
  // whole-number coordinate.
  auto inside = [](const Rect& r, float x, float y) {
    return x > r.minX() && x < r.maxX() && y > r.minY() && y < r.maxY();
  };
  for (float y = window.minY() + 0.5f; y < window.maxY(); y += 1) {
    for (float x = window.minX() + 0.5f; x < window.maxX(); x += 1) {
      bool inHole = false;
      for (const Rect& hole : holes) inHole = inHole || inside(hole, x, y);
      // Counts the pieces over the cell. Outside the holes 0 means a gap and 2 an overlap; in a
      // hole anything but 0 is wrong.
      int covering = 0;
      for (const Rect& piece : pieces) covering += inside(piece, x, y) ? 1 : 0;
      if (covering != (inHole ? 0 : 1)) {
        return ::testing::AssertionFailure() << "the cell at (" << x << ", " << y << ") is "
                                             << (inHole ? "in a hole" : "outside the holes")
                                             << " but covered " << covering << " times";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(SplitManyHolesTest, KnownHoleSetsGiveTheseMergedPieces) {
  struct Case {
    Rects holes;
    Rects expected;
    const char* what;
  };
  const Rect window(0, 0, 10, 10);
  // The pieces are those left when the holes are cut one after another. In "two apart" the first
  // hole leaves {4, 0, 6, 10} on its right, and the second cuts that into {4, 0, 2, 10}, {8, 0, 2,
  // 10}, {6, 0, 2, 6} and {6, 8, 2, 2}. Sorting by rows then puts the five pieces at y = 0 before
  // the two higher ones.
  const Case cases[] = {
      {{}, {{0, 0, 10, 10}}, "no hole: the window"},
      {{{20, 20, 5, 5}, {-6, 0, 5, 10}}, {{0, 0, 10, 10}}, "holes outside change nothing"},
      {{{-1, -1, 12, 12}}, {}, "a hole over the whole window leaves nothing"},
      {{{2, 3, 4, 5}}, {{0, 0, 2, 10}, {2, 0, 4, 3}, {6, 0, 4, 10}, {2, 8, 4, 2}}, "one hole"},
      {{{0, 0, 5, 10}, {5, 0, 5, 10}}, {}, "two halves"},
      {{{0, 4, 10, 2}, {4, 0, 2, 10}},
       {{0, 0, 4, 4}, {6, 0, 4, 4}, {0, 6, 4, 4}, {6, 6, 4, 4}},
       "a cross leaves four corners"},
      {{{2, 2, 2, 2}, {6, 6, 2, 2}},
       {{0, 0, 2, 10},
        {2, 0, 2, 2},
        {4, 0, 2, 10},
        {6, 0, 2, 6},
        {8, 0, 2, 10},
        {2, 4, 2, 6},
        {6, 8, 2, 2}},
       "two apart"},
      // The top strips of the two cuts meet at x = 6 and are joined.
      {{{2, 2, 4, 4}, {4, 4, 4, 4}},
       {{0, 0, 2, 10}, {2, 0, 4, 2}, {6, 0, 2, 4}, {8, 0, 2, 10}, {2, 6, 2, 4}, {4, 8, 4, 2}},
       "overlapping"},
  };
  for (const Case& c : cases) {
    Rects out{{1, 2, 3, 4}};  // replaced, not appended to
    util::split(window, c.holes, out);
    // Every expectation above is first checked as a cover of the window minus
    // its holes, so a wrong table entry cannot pass unnoticed.
    EXPECT_TRUE(coversWindowMinusHoles(window, c.holes, c.expected)) << c.what;
    // Compares the order too, which the cover check leaves open.
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

TEST(SplitManyHolesTest, AnyHoleSetIsCoveredExactlyOnce) {
  // Holes of whole-number coordinates, some reaching out of the window, from a
  // fixed linear congruential sequence.
  uint32_t state = 12345;
  // Gives a number from 0 to below - 1, so below has to be positive. The unsigned product wraps
  // round at 32 bits, which is well defined. The upper 16 bits are used because the low bits of
  // such a sequence repeat after short periods.
  auto next = [&state](int below) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % static_cast<uint32_t>(below));
  };
  const Rect window(0, 0, 24, 16);
  for (int round = 0; round < 200; ++round) {
    Rects holes;
    // From 0 to 6 holes, so a round may have none.
    const int count = next(7);
    for (int i = 0; i < count; ++i) {
      // x runs from -3 to 26 and y from -3 to 18, with sizes of 1 to 12 by 1 to 10. In a window of
      // 24 by 16 a hole can thus stick out or miss it entirely, but it is never empty.
      holes.emplace_back(next(30) - 3, next(22) - 3, next(12) + 1, next(10) + 1);
    }
    Rects out;
    util::split(window, holes, out);
    ASSERT_TRUE(coversWindowMinusHoles(window, holes, out)) << "round " << round;
    // Merged: no piece is left that ends exactly where the next one in order
    // begins on the same rows.
    for (size_t i = 0; i + 1 < out.size(); ++i) {
      // Consecutive pieces are all that need checking: in row-then-column order, a piece between
      // two joinable ones would have to start inside the left one, and overlaps are ruled out
      // above. The loop bound i + 1 < size() also copes with an empty result, where size() - 1
      // would wrap round.
      const bool joinable = out[i].maxX() == out[i + 1].minX() &&
                            out[i].minY() == out[i + 1].minY() &&
                            out[i].maxY() == out[i + 1].maxY();
      EXPECT_FALSE(joinable) << "round " << round << ", piece " << i;
    }
  }
}

}  // namespace
