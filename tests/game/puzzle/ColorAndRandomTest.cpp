#include <gtest/gtest.h>

#include <cstdlib>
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
  EXPECT_EQ(COLOR3B(static_cast<Color>(kEmptyCell)), (roost::Color3B{0, 0, 0}));
  EXPECT_EQ(reports.logLines().size(), 1u);
}

TEST_F(ColorAndRandomTest, RandomColoursArePlainNeverOmni) {
  util::seedRandom(7);
  std::set<std::tuple<int, int, int>> seen;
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
  srand48(12345);
  EXPECT_EQ(first, lrand48());
  EXPECT_EQ(second, lrand48());
  EXPECT_GE(first, 0);

  util::seedRandom(12345);
  EXPECT_EQ(util::random(), first);
  util::seedRandom(12345);
  EXPECT_EQ(COLOR3B_RANDOM(), COLOR3B(static_cast<Color>(first % kPlainColorCount)));
}

}  // namespace
