/*
 * Checks the triangle fan that a ProgressTimer builds from its sprite for a percentage and a
 * direction, the colours and texture coordinates of its vertices, and how the percentage is
 * clamped and animated. A fan that is not empty begins at the centre, goes to the middle of the
 * top edge, then visits the corners the sweep passes and ends where the sweep stops. The cases set
 * the timer's properties first and read fanVertices afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ProgressFromTo.h"
#include "engine/node/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/widgets/ProgressTimer.h"
#include "support/RunningRootTest.h"

namespace roost {
namespace {

class ProgressTimerTest : public testing::RunningRootTest {
 protected:
  // A 40 × 20 picture: the fan's centre is (20, 10).
  ProgressTimer* timer() {
    const std::vector<uint8_t> pixels(40 * 20 * 4, 255);
    Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithPixels(pixels.data(), 40, 20));
    return ProgressTimer::create(sprite);
  }

  // Keeps the fan's order, so that a case can compare the sweep vertex by vertex.
  static std::vector<Vec2> positions(const std::vector<TexturedColorVertex>& fan) {
    std::vector<Vec2> out;
    for (const TexturedColorVertex& vertex : fan) out.push_back(vertex.position);
    return out;
  }
};

TEST_F(ProgressTimerTest, TheFanStartsAtTwelveAndPassesTheCornersOnTheWay) {
  struct Case {
    float percentage;
    bool reverse;
    std::vector<Vec2> fan;
  };
  const Vec2 c(20, 10);
  // Reverse sweeps to the left: 75 reversed passes three corners and ends in the middle of the
  // right edge. At 100 the last vertex repeats the second to close the fan, and at 0 there is not
  // even a centre.
  const Case cases[] = {
      {0, false, {}},
      // A quarter turn ends in the middle of the right edge, past the top right corner.
      {25, false, {c, {20, 20}, {40, 20}, {40, 10}}},
      {25, true, {c, {20, 20}, {0, 20}, {0, 10}}},
      {50, false, {c, {20, 20}, {40, 20}, {40, 0}, {20, 0}}},
      {75, true, {c, {20, 20}, {0, 20}, {0, 0}, {40, 0}, {40, 10}}},
      {100, false, {c, {20, 20}, {40, 20}, {40, 0}, {0, 0}, {0, 20}, {20, 20}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.percentage << "%, reverse " << test.reverse);
    ProgressTimer* progress = timer();
    progress->setReverseDirection(test.reverse);
    progress->setPercentage(test.percentage);
    const std::vector<Vec2> fan = positions(progress->fanVertices());
    // Stops the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(fan.size(), test.fan.size());
    for (size_t i = 0; i < fan.size(); ++i) {
      EXPECT_NEAR(fan[i].x, test.fan[i].x, 1e-3) << i;
      EXPECT_NEAR(fan[i].y, test.fan[i].y, 1e-3) << i;
    }
  }
}

TEST_F(ProgressTimerTest, AnEighthEndsOnTheTopEdgeAtItsAngle) {
  ProgressTimer* progress = timer();
  progress->setPercentage(12.5f);
  const std::vector<Vec2> fan = positions(progress->fanVertices());
  // Centre, 12 o'clock and end point only: the top right corner, 20 across and 10 up from the
  // centre, lies at about 63°, beyond the 45° that 12.5% sweeps.
  ASSERT_EQ(fan.size(), 3u);
  // 45° from 12 o'clock meets the top edge 10 to the right of the centre.
  EXPECT_NEAR(fan[2].x, 30, 1e-3);
  EXPECT_NEAR(fan[2].y, 20, 1e-3);
}

TEST_F(ProgressTimerTest, TextureCoordinatesFollowThePictureAndColoursTheSprite) {
  ProgressTimer* progress = timer();
  progress->setColor({200, 100, 50});
  progress->setOpacity(128);
  EXPECT_EQ(progress->getSprite()->getColor(), (Color3B{200, 100, 50}));
  EXPECT_EQ(progress->getOpacity(), 128);
  // The full fan holds all four corners, so both ends of each texture axis are checked.
  progress->setPercentage(100);
  for (const TexturedColorVertex& vertex : progress->fanVertices()) {
    // The picture's top left is (0, 0) in texture coordinates, its bottom right (1, 1).
    EXPECT_FLOAT_EQ(vertex.texCoord.x, vertex.position.x / 40);
    // Texture rows run downward, hence the 1 - y / 20: the top edge at y = 20 gives 0, the bottom
    // edge gives 1.
    EXPECT_FLOAT_EQ(vertex.texCoord.y, 1 - vertex.position.y / 20);
    EXPECT_EQ(vertex.color, (Color4B{200, 100, 50, 128}));
  }
}

TEST_F(ProgressTimerTest, PercentagesAreClampedAndProgressActionsDriveThem) {
  ProgressTimer* progress = timer();
  EXPECT_EQ(progress->getContentSize(), Size(40, 20));
  EXPECT_EQ(progress->getAnchorPoint(), Vec2(0.5f, 0.5f));
  progress->setPercentage(140);
  EXPECT_EQ(progress->getPercentage(), 100);
  progress->setPercentage(-3);
  EXPECT_EQ(progress->getPercentage(), 0);

  root->addChild(progress);
  // One second from 100 to 0: 15 frames are a quarter of it and leave about 75. A frame is worth
  // about 1.7, so a tolerance of 0.5 would show a single frame too many. The next 60 frames run
  // past the end, where the value must be exactly 0.
  progress->runAction(ProgressFromTo::create(1, 100, 0));
  frames.step(15);
  EXPECT_NEAR(progress->getPercentage(), 75, 0.5);
  frames.step(60);
  EXPECT_EQ(progress->getPercentage(), 0);
  EXPECT_TRUE(progress->fanVertices().empty());
}

TEST_F(ProgressTimerTest, ASpriteIsRequired) {
  EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
  EXPECT_EQ(reports.logLines().size(), 1u);
}

}  // namespace
}  // namespace roost
