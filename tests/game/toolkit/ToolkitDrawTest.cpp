#include <gtest/gtest.h>

#include <cmath>

#include "Blade.h"
#include "MaskLayer.h"
#include "engine/render/ImageCompare.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

namespace {

using roost::Color4B;
using roost::ColorLayer;
using roost::RgbaImage;
using roost::Scene;
using roost::Vec2;
using roost::testing::colorNear;
using roost::testing::pixelAtPoint;

constexpr roost::Size kFrame{160, 96};

// `background` seen through a cover of black at `alpha`.
Color4B darkened(Color4B background, int alpha) {
  auto channel = [alpha](int value) {
    return static_cast<unsigned char>(std::lround(value * (255 - alpha) / 255.0));
  };
  return {channel(background.r), channel(background.g), channel(background.b), 255};
}

using ToolkitDrawTest = roost::testing::RenderTest;

TEST_F(ToolkitDrawTest, AMaskDarkensAllButARectangleAndACircle) {
  ASSERT_TRUE(open(kFrame, kFrame));
  const Color4B red{200, 60, 40, 255};
  const Color4B blue{40, 80, 200, 255};
  Scene* root = Scene::create();
  root->addChild(ColorLayer::create(red));
  ColorLayer* right = ColorLayer::create(blue, 80, 96);
  right->setPosition(80, 0);
  root->addChild(right);

  MaskLayer* mask = MaskLayer::create({0, 0, 0, 160});
  root->addChild(mask);
  roost::Sprite* circle = roost::Sprite::create("Images/mask-circle.png");
  ASSERT_NE(circle, nullptr);
  // 40 points wide, centred on (112, 56): the box (92, 36) to (132, 76).
  circle->setScale(40 / circle->getContentSize().width);
  circle->setPosition(112, 56);
  root->addChild(circle);
  mask->begin();
  mask->scratchOff(roost::Rect(16, 16, 40, 32));
  mask->scratchOff(circle);
  mask->end();
  circle->removeFromParent();  // only the mask's copy is meant to show
  const RgbaImage frame = drawFrame(root);

  // The rectangle shows the background as it is; around it the cover.
  EXPECT_EQ(pixelAtPoint(frame, 20, 20), red);
  EXPECT_EQ(pixelAtPoint(frame, 55, 47), red);
  for (Vec2 p : {Vec2(15, 20), Vec2(56, 20), Vec2(30, 15), Vec2(30, 48), Vec2(5, 90)}) {
    EXPECT_TRUE(colorNear(pixelAtPoint(frame, int(p.x), int(p.y)), darkened(red, 160)))
        << p.x << ", " << p.y;
  }
  // The circle's centre is open; the corners of its box are covered by the
  // tinted picture exactly as the colour layers around the box cover.
  EXPECT_EQ(pixelAtPoint(frame, 112, 56), blue);
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 104, 48), blue, 3));
  for (Vec2 p : {Vec2(93, 37), Vec2(130, 74), Vec2(95, 73), Vec2(91, 56), Vec2(150, 10)}) {
    EXPECT_TRUE(colorNear(pixelAtPoint(frame, int(p.x), int(p.y)), darkened(blue, 160)))
        << p.x << ", " << p.y;
  }
  EXPECT_TRUE(roost::testing::matchesReference(frame, "mask-two-holes"));
}

TEST_F(ToolkitDrawTest, TrailsAreRibbonsThatNarrowTowardsTheirTails) {
  ASSERT_TRUE(open(kFrame, kFrame));
  const Color4B night{30, 30, 60, 255};
  Scene* root = Scene::create();
  root->addChild(ColorLayer::create(night));

  // As the trail layer makes them, and a strong orange one below it.
  Blade* faint = Blade::create("Images/streak.png", 4, 50);
  faint->setOpacity(100);
  Blade* strong = Blade::create("Images/streak.png", 6, 50);
  strong->setColor({255, 160, 40});
  root->addChild(faint);
  root->addChild(strong);
  for (float x = 10; x <= 150; x += 4) {
    faint->push({x, 64 + 16 * std::sin(x / 20)});
    strong->push({x, 28 + 12 * std::cos(x / 16)});
  }
  // Two points draw nothing at all.
  Blade* stub = Blade::create("Images/streak.png", 4, 50);
  stub->push({80, 48});
  stub->push({84, 48});
  root->addChild(stub);
  const RgbaImage frame = drawFrame(root);

  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 3u) << "background and two ribbons";
  // On the strong ribbon near its head it is nearly its full colour; further
  // back it is still there, narrower; away from every ribbon the night shows.
  const auto onStrong = [](float x) { return Vec2(x, 28 + 12 * std::cos(x / 16)); };
  const Color4B head = pixelAtPoint(frame, int(onStrong(138).x), int(onStrong(138).y));
  EXPECT_GT(head.r, 200);
  EXPECT_GT(head.g, 120);
  const Color4B back = pixelAtPoint(frame, int(onStrong(40).x), int(onStrong(40).y));
  EXPECT_GT(back.r, night.r + 60);
  // The faint one adds a little light over the night.
  const Vec2 onFaint(130, 64 + 16 * std::sin(130 / 20.0f));
  const Color4B faintPixel = pixelAtPoint(frame, int(onFaint.x), int(onFaint.y));
  EXPECT_GT(faintPixel.b, night.b + 20);
  EXPECT_LT(faintPixel.b, 200);
  // The strong ribbon's half-width 6 shrinks to 0: 10 points off it is clear.
  EXPECT_EQ(pixelAtPoint(frame, int(onStrong(100).x), int(onStrong(100).y) - 10), night);
  EXPECT_EQ(pixelAtPoint(frame, 82, 47), night) << "the two-point stub";
  EXPECT_EQ(pixelAtPoint(frame, 4, 4), night) << "before the tails";
  EXPECT_TRUE(roost::testing::matchesReference(frame, "finger-trails"));
}

}  // namespace
