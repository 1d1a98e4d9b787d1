#include "engine/render/DamageHistory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "support/CaseName.h"

namespace roost {

void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << "(" << r.x0 << ", " << r.y0 << ")-(" << r.x1 << ", " << r.y1 << ")";
}

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr PixelRect kWhole{0, 0, kWidth, kHeight};
constexpr PixelRect kBird{16, 16, 48, 48};
constexpr PixelRect kClock{700, 420, 780, 460};
constexpr PixelRect kScore{300, 430, 400, 470};

// The frames of a played stretch, oldest first: the first drawn whole, then a
// bird moving, the clock ticking, the score counting up.
DamageHistory threeFramesAfterTheFirst() {
  DamageHistory history;
  history.recordWhole(kWidth, kHeight);
  history.record(kWidth, kHeight, {kBird});
  history.record(kWidth, kHeight, {kClock});
  history.record(kWidth, kHeight, {kScore});
  return history;
}

struct AgeCase {
  const char* name;
  int age;
  std::vector<PixelRect> expected;
};

void PrintTo(const AgeCase& c, std::ostream* out) {
  *out << c.name << " (age " << c.age << ")";
}

class DamageHistoryAgeTest : public ::testing::TestWithParam<AgeCase> {};

// A buffer shown `age` frames ago lacks the changes of every frame since.
TEST_P(DamageHistoryAgeTest, ABufferIsDrawnAgainWhereTheFramesSinceItChanged) {
  const DamageHistory history = threeFramesAfterTheFirst();
  const AgeCase& c = GetParam();
  EXPECT_EQ(history.areasToRedraw(c.age), c.expected);
  EXPECT_EQ(history.redrawsWhole(c.age), c.expected == std::vector<PixelRect>{kWhole});
}

INSTANTIATE_TEST_SUITE_P(
    Ages, DamageHistoryAgeTest,
    ::testing::Values(AgeCase{"Undefined", 0, {kWhole}}, AgeCase{"Negative", -1, {kWhole}},
                      AgeCase{"TheLastFrame", 1, {kScore}},
                      AgeCase{"TwoFramesAgo", 2, {kScore, kClock}},
                      AgeCase{"ThreeFramesAgo", 3, {kScore, kClock, kBird}},
                      // That buffer holds the first frame, which was drawn whole.
                      AgeCase{"BeforeTheFirstChange", 4, {kWhole}},
                      AgeCase{"PastTheFramesKept", DamageHistory::kFramesKept + 1, {kWhole}}),
    roost::testing::CaseName());

TEST(DamageHistoryTest, FramesPastTheOnesKeptAreForgotten) {
  DamageHistory history;
  history.recordWhole(kWidth, kHeight);
  for (int frame = 0; frame < DamageHistory::kFramesKept + 2; ++frame) {
    history.record(kWidth, kHeight, {kBird});
  }
  EXPECT_FALSE(history.redrawsWhole(DamageHistory::kFramesKept));
  EXPECT_EQ(history.areasToRedraw(DamageHistory::kFramesKept).size(),
            static_cast<size_t>(DamageHistory::kFramesKept));
  EXPECT_TRUE(history.redrawsWhole(DamageHistory::kFramesKept + 1));
}

TEST(DamageHistoryTest, NothingChangedLeavesNothingToDraw) {
  DamageHistory history;
  history.recordWhole(kWidth, kHeight);
  history.record(kWidth, kHeight, {});
  history.record(kWidth, kHeight, {});
  EXPECT_TRUE(history.areasToRedraw(2).empty());
  EXPECT_FALSE(history.redrawsWhole(2));
}

// A buffer from before a resize holds a picture of the old size: whole,
// however little the frames since changed.
TEST(DamageHistoryTest, AResizeInBetweenRedrawsBuffersFromBeforeIt) {
  DamageHistory history = threeFramesAfterTheFirst();
  history.record(1024, 600, {kBird});
  history.record(1024, 600, {kClock});
  EXPECT_EQ(history.areasToRedraw(1), std::vector<PixelRect>{kClock});
  EXPECT_EQ(history.areasToRedraw(2), (std::vector<PixelRect>{kClock, kBird}));
  for (int age : {3, 4}) {
    EXPECT_EQ(history.areasToRedraw(age), (std::vector<PixelRect>{{0, 0, 1024, 600}})) << age;
  }
}

// Once the buffers' content is unknown (a frame shown undrawn), the first
// frame after is whole whatever it changed, and older buffers stay whole.
TEST(DamageHistoryTest, AfterForgettingTheNextFrameIsWhole) {
  DamageHistory history = threeFramesAfterTheFirst();
  history.forget();
  EXPECT_TRUE(history.redrawsWhole(1));
  history.record(kWidth, kHeight, {kBird});
  EXPECT_EQ(history.areasToRedraw(1), std::vector<PixelRect>{kWhole});
  history.record(kWidth, kHeight, {kClock});
  EXPECT_EQ(history.areasToRedraw(1), std::vector<PixelRect>{kClock});
  EXPECT_TRUE(history.redrawsWhole(2));
}

}  // namespace
}  // namespace roost
