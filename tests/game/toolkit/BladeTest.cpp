/*
 * Drives a Blade directly with push, pop and timed drains, and checks its path and the triangle
 * strip made from it. The path runs from the newest point to the oldest: push adds at the front
 * and fills wide gaps, while pop and the drain take from the back. The strip follows every change
 * and is empty below three points. Otherwise n points give 2n - 2 vertices: one at either end and
 * two at each inner point. The last tests cover how a trail removes itself after autoCleanup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Blade.h"
#include "ToolkitFixture.h"

namespace {

using roost::Vec2;
using ::testing::StartsWith;
using Points = std::vector<Vec2>;

// Allows for rounding in divided steps, such as 20 pixels in three parts.
constexpr float kNear = 1e-4f;

class BladeTest : public toolkit_test::ToolkitTest {
 protected:
  Blade* makeBlade(float stroke = 4, int pointLimit = 50) {
    Blade* blade = Blade::create("Images/streak.png", stroke, pointLimit);
    // create answers null for a refused point limit, so the check lets tests pass such a limit on.
    // Root owns the blade, and the caller gets a borrowed pointer.
    if (blade) root->addChild(blade);
    return blade;
  }

  // Stops at the first difference and names it, so a failure tells which point is off. The sizes
  // are compared first, which keeps the index valid in both lists.
  static ::testing::AssertionResult samePoints(const Points& actual, const Points& expected) {
    if (actual.size() != expected.size()) {
      return ::testing::AssertionFailure()
             << actual.size() << " points instead of " << expected.size();
    }
    for (size_t i = 0; i < actual.size(); ++i) {
      if (std::abs(actual[i].x - expected[i].x) > kNear ||
          std::abs(actual[i].y - expected[i].y) > kNear) {
        return ::testing::AssertionFailure()
               << "point " << i << " is (" << actual[i].x << ", " << actual[i].y << ") instead of ("
               << expected[i].x << ", " << expected[i].y << ")";
      }
    }
    return ::testing::AssertionSuccess();
  }

  static Points strip(const Blade* blade, bool texCoords = false) {
    const Vec2* data = texCoords ? blade->getStripTexCoords() : blade->getStripVertices();
    // Copies the vertices, so the result stays good when a later push or pop rebuilds the strip.
    // Both arrays share the one vertex count.
    return Points(data, data + blade->getStripVertexCount());
  }
};

TEST_F(BladeTest, StartsEmptyWhiteAndOpaqueWithItsSettings) {
  Blade* blade = makeBlade(4, 50);
  ASSERT_NE(blade, nullptr);
  EXPECT_TRUE(blade->getPath().empty());
  EXPECT_EQ(blade->getStripVertexCount(), 0u);
  EXPECT_EQ(blade->getStroke(), 4.0f) << "pixels: one per point";
  EXPECT_EQ(blade->getPointLimit(), 50);
  EXPECT_EQ(blade->getDrainInterval(), 0.0f);
  EXPECT_FALSE(blade->isAutoCleanupRequested());
  EXPECT_EQ(blade->getColor(), (roost::Color3B{255, 255, 255}));
  EXPECT_EQ(blade->getOpacity(), 255);
  ASSERT_NE(blade->getTexture(), nullptr);
  EXPECT_EQ(blade->getTexture(), roost::TextureCache::current().addImage("Images/streak.png"));
  // The setter has no effect on a blade: the flag stays false.
  blade->setOpacityModifyRGB(true);
  EXPECT_FALSE(blade->isOpacityModifyRGB());
  blade->setStroke(6.5f);
  EXPECT_EQ(blade->getStroke(), 6.5f);
  EXPECT_TRUE(reports.assertions().empty());
}

// Three is the least that can draw, since a strip needs an inner point between its two ends. A
// refused limit gives no object and exactly one assertion.
TEST_F(BladeTest, APointLimitBelowThreeIsReported) {
  for (int limit : {2, 0, -5}) {
    reports.clear();
    EXPECT_EQ(Blade::create("Images/streak.png", 4, limit), nullptr) << limit;
    ASSERT_EQ(reports.assertions().size(), 1u) << limit;
    EXPECT_THAT(reports.assertions()[0], StartsWith("Classes/Blade function:Blade line:"));
  }
  reports.clear();
  EXPECT_NE(makeBlade(4, 3), nullptr);
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(BladeTest, GapsOfTenPixelsOrMoreAreFilledUpToTheNewPoint) {
  struct Case {
    Vec2 to;
    Points added;  // newest first
    const char* what;
  };
  // The gap is cut into floor(distance / 10) + 1 equal steps, and each step adds a point. 9.9
  // pixels give one step, exactly 10 give two of 5, and 35 give four of 8.75. The last point added
  // is always the pushed one, so the trail reaches the finger.
  const Case cases[] = {
      {{0, 0}, {{0, 0}}, "the same spot"},
      {{6, 8}, {{6, 8}, {3, 4}}, "exactly the spacing: two steps of 5"},
      {{9.9f, 0}, {{9.9f, 0}}, "just under the spacing"},
      {{35, 0}, {{35, 0}, {26.25f, 0}, {17.5f, 0}, {8.75f, 0}}, "35 pixels: four points"},
      {{0, -20}, {{0, -20}, {0, -13.333333f}, {0, -6.666667f}}, "20 pixels: three points"},
      {{-3, 4}, {{-3, 4}}, "5 pixels back"},
  };
  for (const Case& c : cases) {
    Blade* blade = makeBlade();
    blade->push({0, 0});
    blade->push(c.to);
    Points expected = c.added;
    expected.push_back({0, 0});
    EXPECT_TRUE(samePoints(blade->getPath(), expected)) << c.what;
    blade->removeFromParent();
  }
}

TEST_F(BladeTest, ThePathKeepsOnlyTheNewestPoints) {
  Blade* blade = makeBlade(4, 50);
  // Each 25 pixel push after the first adds three points, 361 in all, so the limit is exceeded
  // many times over. It is checked after every push, not only at the end.
  for (int i = 0; i <= 120; ++i) {
    // Far apart, so that every push also fills its gap.
    blade->push({static_cast<float>(i * 25), 0});
    ASSERT_LE(blade->getPath().size(), 50u) << "after push " << i;
  }
  ASSERT_EQ(blade->getPath().size(), 50u);
  EXPECT_EQ(blade->getPath().front(), Vec2(3000, 0));
  // Steps of 25 / 3 pixels: the oldest kept point lies 49 of them back.
  EXPECT_NEAR(blade->getPath().back().x, 3000 - 49 * 25.0f / 3, 1e-2);
  EXPECT_EQ(blade->getStripVertexCount(), 98u);
}

TEST_F(BladeTest, FarJumpsKeepOnlyTheLimitAndPointsThatAreNoNumbersAreIgnored) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    Points pushed;
    size_t kept;
    Vec2 front;
  };
  // A million pixels would mean 100001 steps, and 1e30 more than an int can hold, yet only the
  // newest 50 points may be kept. A point that is not finite is dropped whole, and the next one
  // joins the last good point: (0, 0) and (3, 4) are 5 pixels apart, so two points remain.
  const Case cases[] = {
      {"a jump of a million pixels", {{0, 0}, {1e6f, 0}}, 50, {1e6f, 0}},
      {"a jump of more steps than an int counts", {{0, 0}, {1e30f, 0}}, 50, {1e30f, 0}},
      {"a first point that is not a number", {{nan, 0}, {5, 5}}, 1, {5, 5}},
      {"an infinite jump", {{0, 0}, {inf, 0}, {3, 4}}, 2, {3, 4}},
      {"a jump to no number", {{0, 0}, {0, nan}, {3, 4}}, 2, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Blade* blade = makeBlade(4, 50);
    for (Vec2 point : c.pushed) blade->push(point);
    const Points& path = blade->getPath();
    EXPECT_EQ(path.size(), c.kept);
    if (!path.empty()) {
      // The tolerance grows with the value because neighbouring floats near 1e30 lie far more than
      // kNear apart.
      EXPECT_NEAR(path.front().x, c.front.x, std::abs(c.front.x) * 1e-6f + kNear);
      EXPECT_NEAR(path.front().y, c.front.y, kNear);
    }
    for (Vec2 point : path) EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    EXPECT_LE(path.capacity(), 51u) << "no more points were ever held than the limit";
    blade->removeFromParent();
  }
}

TEST_F(BladeTest, TheStripNarrowsFromTheFingerToTheTail) {
  // Moving right to left, one point every 8 pixels: the finger at x = 24.
  Blade* blade = makeBlade(4, 50);
  for (float x : {0.0f, 8.0f, 16.0f, 24.0f}) blade->push({x, 0});
  ASSERT_TRUE(samePoints(blade->getPath(), {{24, 0}, {16, 0}, {8, 0}, {0, 0}}));
  // Half-widths 4 − i × 4 / 4 at the inner points; the +side is to the left
  // of the direction from the newer point to the older one (down here).
  EXPECT_TRUE(samePoints(strip(blade), {{24, 0}, {16, -3}, {16, 3}, {8, -2}, {8, 2}, {0, 0}}));
  // The first coordinate is the point's index divided by the count: 0, 0.25, 0.5 and 0.75, so the
  // tail does not reach 1. The second is 1 on the +side, 0 on the other and 0.5 at the single end
  // vertices.
  EXPECT_TRUE(samePoints(strip(blade, true),
                         {{0, 0.5f}, {0.25f, 1}, {0.25f, 0}, {0.5f, 1}, {0.5f, 0}, {0.75f, 0.5f}}));

  // Upwards, with a segment of no length: it is laid along the x axis.
  Blade* up = makeBlade(6, 50);
  // Pushing the same spot twice adds a second point, which gives the segment without length. The 8
  // pixel steps stay under the fill spacing, so nothing is added between.
  for (Vec2 p : {Vec2(0, 0), Vec2(0, 0), Vec2(0, 8), Vec2(0, 16)}) up->push(p);
  // Path (0,16) (0,8) (0,0) (0,0); ratio 1.5: half-widths 4.5 and 3.
  EXPECT_TRUE(samePoints(strip(up), {{0, 16}, {4.5f, 8}, {-4.5f, 8}, {3, 0}, {-3, 0}, {0, 0}}));
}

TEST_F(BladeTest, InnerVerticesStraddleTheirPointAtRightAngles) {
  Blade* blade = makeBlade(5, 50);
  // Every step is shorter than 10 pixels, so no filler points appear and the path has as many
  // points as the route. The turns test slanted directions that the straight trails above cannot.
  const Points route = {{0, 0}, {7, 3}, {12, 9}, {14, 17}, {11, 24}, {4, 28}, {-2, 26}};
  for (Vec2 p : route) blade->push(p);
  const Points& path = blade->getPath();
  ASSERT_EQ(path.size(), route.size());
  const Points vertices = strip(blade);
  const float ratio = 5.0f / static_cast<float>(path.size());
  // Only inner points have a pair: vertex 0 is the finger, so point i owns vertices 2i - 1 and 2i.
  // With stroke 5 and seven points, the pair at i = 1 is 2 × (5 - 5 / 7), about 8.57, apart.
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    const Vec2 plus = vertices[2 * i - 1];
    const Vec2 minus = vertices[2 * i];
    const Vec2 middle = (plus + minus) * 0.5f;
    EXPECT_NEAR(middle.x, path[i].x, kNear) << i;
    EXPECT_NEAR(middle.y, path[i].y, kNear) << i;
    EXPECT_NEAR(plus.distance(minus), 2 * (5 - static_cast<float>(i) * ratio), kNear) << i;
    const Vec2 along = path[i] - path[i - 1];
    const Vec2 across = plus - minus;
    // A dot product of 0 means a right angle. The tolerance is wider because the rounding is
    // multiplied by both lengths.
    EXPECT_NEAR(along.x * across.x + along.y * across.y, 0, 1e-3) << i;
    // The +side lies to the left of the travel from the newer point.
    EXPECT_GT(along.x * across.y - along.y * across.x, 0) << i;
  }
}

TEST_F(BladeTest, PopDropsTheOldestAndRebuildsWhileThreeRemain) {
  Blade* blade = makeBlade();
  for (float x : {0.0f, 5.0f, 10.0f, 15.0f, 20.0f}) blade->push({x, 0});
  // Zero and negative counts change nothing.
  blade->pop(0);
  blade->pop(-3);
  EXPECT_EQ(blade->getPath().size(), 5u);
  blade->pop(2);
  ASSERT_TRUE(samePoints(blade->getPath(), {{20, 0}, {15, 0}, {10, 0}}));
  ASSERT_EQ(blade->getStripVertexCount(), 4u);
  EXPECT_EQ(blade->getStripVertices()[3], Vec2(10, 0)) << "the tail moved to the oldest point";
  blade->pop(1);
  EXPECT_EQ(blade->getStripVertexCount(), 0u) << "two points draw nothing";
  // Asking for more points than are left empties the path without harm.
  blade->pop(10);
  EXPECT_TRUE(blade->getPath().empty());
}

TEST_F(BladeTest, ADrainTakesOnePointEveryInterval) {
  // A step as long as the drain interval makes one step equal one drain, so points can be counted
  // directly: ten points less four steps leave six.
  roost::testing::FrameStepper drainSteps(0.025f);
  Blade* blade = makeBlade();
  for (int i = 0; i < 10; ++i) blade->push({static_cast<float>(i * 5), 0});
  blade->setDrainInterval(0.025f);
  EXPECT_EQ(blade->getDrainInterval(), 0.025f);
  drainSteps.step(4);
  EXPECT_EQ(blade->getPath().size(), 6u);
  EXPECT_EQ(blade->getPath().front(), Vec2(45, 0)) << "from the tail";
  blade->setDrainInterval(0);
  drainSteps.step(4);
  EXPECT_EQ(blade->getPath().size(), 6u) << "no drain at 0";
  blade->setDrainInterval(0.025f);
  // Twenty steps are far more than the six points need, so the drain also runs on an empty path.
  drainSteps.step(20);
  EXPECT_TRUE(blade->getPath().empty());
  EXPECT_EQ(blade->getParent(), root) << "a trail whose touch goes on stays";
  blade->setDrainInterval(-1);
}

TEST_F(BladeTest, AnEndedTrailDrainsToTwoPointsAndRemovesItself) {
  roost::testing::FrameStepper drainSteps(0.025f);
  Blade* blade = makeBlade();
  // Removal drops the parent's reference, and the test still reads the blade afterwards.
  blade->retain();
  for (int i = 0; i < 5; ++i) blade->push({static_cast<float>(i * 5), 0});
  blade->setDrainInterval(0.025f);
  blade->autoCleanup();
  EXPECT_TRUE(blade->isAutoCleanupRequested());
  EXPECT_EQ(blade->getDrainInterval(), 0.025f) << "an existing drain is kept";
  // Five points less two drains leave three, which still draw. The third drain leaves two, and
  // that is when the trail removes itself and clears its path.
  drainSteps.step(2);
  EXPECT_EQ(blade->getPath().size(), 3u);
  EXPECT_EQ(blade->getParent(), root);
  drainSteps.step();
  EXPECT_EQ(blade->getParent(), nullptr);
  EXPECT_TRUE(blade->getPath().empty());
  EXPECT_FALSE(blade->isRunning());
  drainSteps.step(3);  // cleaned up: no timer calls into it any more
  blade->release();
}

TEST_F(BladeTest, ASinglePointDrawsNothingAndGoesAtTheFirstDrainAfterTheEnd) {
  Blade* blade = makeBlade();
  blade->push({100, 100});
  EXPECT_EQ(blade->getPath().size(), 1u);
  EXPECT_EQ(blade->getStripVertexCount(), 0u);
  // No drain was set, so autoCleanup has to start one itself; without it the point would never go
  // away.
  blade->autoCleanup();
  EXPECT_NEAR(blade->getDrainInterval(), 1.0f / 60, 1e-6) << "without a drain: one a frame";
  EXPECT_EQ(root->getChildrenCount(), 1u);
  frames.step();
  EXPECT_EQ(root->getChildrenCount(), 0u);
}

}  // namespace
