/*
 * Checks the colours a gradient layer computes for its four corners from a start colour, an end
 * colour and a direction. Each table row makes a fresh layer, sets the compression switch and
 * compares the result corner by corner, so nothing carries over between rows. No frame is drawn;
 * the numbers come straight from the layer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/GradientColorLayer.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using GradientCornersTest = testing::EngineTest;

struct GradientCase {
  std::string name;
  Vec2 along;
  bool compressed;
  GradientColorLayer::Corners expected;
};

TEST_F(GradientCornersTest, CornersFollowTheDirection) {
  const Color4B start{200, 0, 100, 255};
  const Color4B end{0, 200, 100, 55};
  const Color4B middle{100, 100, 100, 155};
  // Corners are listed bottom left, bottom right, top left, top right. The uncompressed row stops
  // at shares of about 0.146 and 0.854, which is 0.5 ± √2/4: at the bottom green is 200 × 0.854 =
  // 170.7, so 171, and alpha is 255 − 170.7 = 84.3, so 84.
  const GradientCase cases[] = {
      {"top to bottom (the default)", {0, -1}, true, {end, end, start, start}},
      {"left to right", {1, 0}, true, {start, end, start, end}},
      {"a longer vector means the same", {0, 5}, true, {start, start, end, end}},
      {"diagonal, compressed: full colours at the far corners",
       {1, 1},
       true,
       {start, middle, middle, end}},
      {"top to bottom, not compressed: short of both ends",
       {0, -1},
       false,
       {{29, 171, 100, 84}, {29, 171, 100, 84}, {171, 29, 100, 226}, {171, 29, 100, 226}}},
      {"no direction falls back to top to bottom", {0, 0}, true, {end, end, start, start}},
  };
  for (const GradientCase& c : cases) {
    GradientColorLayer* layer = GradientColorLayer::create(start, end, c.along);
    ASSERT_NE(layer, nullptr);
    layer->setCompressedInterpolation(c.compressed);
    const GradientColorLayer::Corners corners = layer->cornerColors();
    EXPECT_EQ(corners.bottomLeft, c.expected.bottomLeft) << c.name;
    EXPECT_EQ(corners.bottomRight, c.expected.bottomRight) << c.name;
    EXPECT_EQ(corners.topLeft, c.expected.topLeft) << c.name;
    EXPECT_EQ(corners.topRight, c.expected.topRight) << c.name;
  }
}

}  // namespace
}  // namespace roost
