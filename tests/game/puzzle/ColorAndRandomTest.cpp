/*
 * Checks the mapping from colour values to display bytes and the random source that picks colours.
 * Tests that draw numbers seed the generator first, because its state carries over from one call
 * to the next and the expected values depend on the position in the sequence. One test pins the
 * sequence to lrand48, while others look at range and distribution over many draws. Refused input
 * is checked through the log lines captured by the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "Color.h"
#include "Random.h"
#include "support/EngineFixture.h"

namespace {

class ColorAndRandomTest : public roost::testing::EngineTest {};

TEST_F(ColorAndRandomTest, DisplayColoursOfEveryBird) {
  struct Case {
    Color color;
    roost::Color3B bytes;
  };
  const Case cases[] = {{COLOR_ORANGE, {213, 101, 0}},
                        {COLOR_GREEN, {118, 179, 28}},
                        {COLOR_BLUE, {48, 168, 202}},
                        {COLOR_PURPLE, {149, 91, 163}},
                        {COLOR_OMNI, {255, 255, 255}}};
  for (const Case& c : cases) EXPECT_EQ(COLOR3B(c.color), c.bytes) << c.color;
}

TEST_F(ColorAndRandomTest, ColourOutsideTheTableIsLoggedNotRead) {
  // The cast forces a value with no table entry into the lookup, which answers black and adds
  // exactly one log line.
  EXPECT_EQ(COLOR3B(static_cast<Color>(kEmptyCell)), (roost::Color3B{0, 0, 0}));
  EXPECT_EQ(reports.logLines().size(), 1u);
}

TEST_F(ColorAndRandomTest, RandomColoursArePlainNeverOmni) {
  util::seedRandom(7);
  std::set<std::tuple<int, int, int>> seen;
  // With four colours, the chance that 400 draws miss one is about 4 × 0.75^400, and the fixed
  // seed makes the outcome repeatable.
  for (int i = 0; i < 400; ++i) {
    roost::Color3B bytes = COLOR3B_RANDOM();
    EXPECT_NE(bytes, COLOR3B(COLOR_OMNI));
    seen.insert({bytes.r, bytes.g, bytes.b});
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kPlainColorCount));
}

TEST_F(ColorAndRandomTest, DrawsAreTheSeededLrand48Sequence) {
  util::seedRandom(12345);
  long first = util::random();
  long second = util::random();
  // Both draws are stored before srand48 so that the reference sequence starts again from its own
  // first value.
  srand48(12345);
  EXPECT_EQ(first, lrand48());
  EXPECT_EQ(second, lrand48());
  EXPECT_GE(first, 0);

  util::seedRandom(12345);
  EXPECT_EQ(util::random(), first);
  // Seeding again makes the colour choice use up the same draw as first. With four colours, a draw
  // of 2^30 gives 2^32 >> 31 = 2.
  util::seedRandom(12345);
  // A bounded choice scales the draw: draw × n ÷ 2^31.
  EXPECT_EQ(COLOR3B_RANDOM(), COLOR3B(static_cast<Color>((first * kPlainColorCount) >> 31)));
}

TEST_F(ColorAndRandomTest, RandomColoursAreEachAQuarterOfTheDraws) {
  util::seedRandom(1717243200);
  const int draws = 100000;
  std::map<std::tuple<int, int, int>, int> counts;
  for (int i = 0; i < draws; ++i) {
    roost::Color3B bytes = COLOR3B_RANDOM();
    ++counts[{bytes.r, bytes.g, bytes.b}];
  }
  ASSERT_EQ(counts.size(), static_cast<size_t>(kPlainColorCount));
  for (int color = 0; color < kPlainColorCount; ++color) {
    const roost::Color3B bytes = COLOR3B(static_cast<Color>(color));
    // The standard deviation of a share over 100000 draws is about 0.0014, so 0.01 leaves roughly
    // seven deviations of room.
    EXPECT_NEAR(static_cast<double>(counts[{bytes.r, bytes.g, bytes.b}]) / draws, 0.25, 0.01)
        << "colour " << color;
  }
}

TEST_F(ColorAndRandomTest, BoundedChoicesStayBelowTheirBound) {
  util::seedRandom(99);
  // Bound 1 leaves 0 as the one possible answer. The largest int makes draw × bound approach 2^62,
  // which needs 64-bit arithmetic.
  for (int bound : {1, 2, 3, 7, 1 << 30, 2147483647}) {
    for (int i = 0; i < 2000; ++i) {
      const int choice = util::randomBelow(bound);
      ASSERT_GE(choice, 0) << bound;
      ASSERT_LT(choice, bound) << bound;
    }
  }
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(ColorAndRandomTest, AChoiceAmongNoValuesIsLoggedAndGivesZero) {
  util::seedRandom(5);
  util::random();
  // This is the value expected after one draw has been used up, which shows below that a refused
  // choice still advances the sequence.
  const long second = util::random();
  util::seedRandom(5);
  EXPECT_EQ(util::randomBelow(0), 0);
  EXPECT_EQ(util::random(), second) << "the refused choice still took its draw";
  EXPECT_EQ(util::randomBelow(-3), 0);
  EXPECT_TRUE(reports.logged("randomBelow: no choice among 0 values"));
  EXPECT_TRUE(reports.logged("randomBelow: no choice among -3 values"));
}

}  // namespace
