#include <gtest/gtest.h>

#include <vector>

#include "ImageCompare.h"
#include "RenderFixture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

namespace roost {
namespace {

using testing::colorNear;
using testing::pixelAtPoint;

using MaskLayersTest = testing::RenderTest;

// Four colour layers that cover `area` except `hole`: left and right of it
// full height, below and above it between them.
void addCoverAround(Node* parent, Rect area, Rect hole, Color4B color) {
  const Rect pieces[] = {
      {area.minX(), area.minY(), hole.minX() - area.minX(), area.size.height},
      {hole.maxX(), area.minY(), area.maxX() - hole.maxX(), area.size.height},
      {hole.minX(), area.minY(), hole.size.width, hole.minY() - area.minY()},
      {hole.minX(), hole.maxY(), hole.size.width, area.maxY() - hole.maxY()},
  };
  for (const Rect& piece : pieces) {
    ColorLayer* layer = ColorLayer::create(color, piece.size.width, piece.size.height);
    layer->setPosition(piece.origin);
    parent->addChild(layer);
  }
}

Color4B darkened(Color4B c, int coverAlpha) {
  auto keep = [coverAlpha](unsigned char v) {
    return static_cast<unsigned char>((v * (255 - coverAlpha) + 127) / 255);
  };
  return {keep(c.r), keep(c.g), keep(c.b), 255};
}

// The tutorial's mask: a dark translucent cover over the screen with
// rectangular holes where the player should look. Each hole is cut by
// building its part of the cover from four layers around it.
TEST_F(MaskLayersTest, ADarkCoverOfColourLayersLeavesItsHolesClear) {
  ASSERT_TRUE(open({96, 64}, {96, 64}));
  Scene* root = Scene::create();
  // Something to be seen through the holes: four coloured quarters.
  const Color4B quarters[] = {
      {230, 90, 70, 255}, {240, 200, 70, 255}, {80, 180, 120, 255}, {90, 120, 220, 255}};
  for (int i = 0; i < 4; ++i) {
    ColorLayer* quarter = ColorLayer::create(quarters[i], 48, 32);
    quarter->setPosition(48.0f * static_cast<float>(i % 2), 32.0f * static_cast<float>(i / 2));
    root->addChild(quarter);
  }
  constexpr int kCoverAlpha = 160;
  const Color4B cover{0, 0, 0, kCoverAlpha};
  const Rect leftHole(10, 36, 24, 18);   // in the upper left quarter
  const Rect rightHole(56, 14, 28, 26);  // across the two right quarters
  addCoverAround(root, {0, 0, 48, 64}, leftHole, cover);
  addCoverAround(root, {48, 0, 48, 64}, rightHole, cover);
  const RgbaImage frame = drawFrame(root);

  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 12u);
  auto quarterAt = [&](int x, int y) { return quarters[(x >= 48 ? 1 : 0) + (y >= 32 ? 2 : 0)]; };
  // Inside the holes, up to their edges: the quarters as they are.
  for (Vec2 p :
       std::vector<Vec2>{{10, 36}, {33, 53}, {20, 44}, {56, 14}, {83, 39}, {70, 20}, {70, 35}}) {
    SCOPED_TRACE(::testing::Message() << "hole at " << p.x << ", " << p.y);
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);
    EXPECT_EQ(pixelAtPoint(frame, x, y), quarterAt(x, y));
  }
  // Under the cover, on every side, in the corners, just outside each edge
  // and where the two halves meet: darkened once, neither twice nor not at all.
  for (Vec2 p : std::vector<Vec2>{{2, 2},
                                  {40, 10},
                                  {94, 62},
                                  {9, 40},
                                  {34, 40},
                                  {20, 35},
                                  {20, 54},
                                  {55, 20},
                                  {84, 20},
                                  {70, 13},
                                  {70, 40},
                                  {47, 20},
                                  {48, 20},
                                  {47, 60},
                                  {48, 60}}) {
    SCOPED_TRACE(::testing::Message() << "cover at " << p.x << ", " << p.y);
    const int x = static_cast<int>(p.x);
    const int y = static_cast<int>(p.y);
    EXPECT_TRUE(colorNear(pixelAtPoint(frame, x, y), darkened(quarterAt(x, y), kCoverAlpha), 2));
  }
  EXPECT_TRUE(testing::matchesReference(frame, "mask-layers"));
}

}  // namespace
}  // namespace roost
