/*
 * Draws widgets into a small frame and reads single pixels back to see what was painted. Each test
 * builds a scene, renders it with drawFrame, and samples points chosen just inside or outside an
 * edge. State changes are checked by drawing the same scene again. Plain one-colour textures make
 * the expected pixel values exact, while the focus ring's soft rims are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/widgets/FocusFrame.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/SpriteSlider.h"

namespace roost {
namespace {

using testing::colorNear;
using testing::pixelAtPoint;

// What a pixel reads when nothing has been drawn over it.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

class DrawControlsTest : public testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be checked here
    // before anything is opened.
    if (IsSkipped()) return;
    ASSERT_TRUE(open({64, 48}, {64, 48}));
  }
  // A picture of one colour.
  static Texture2D* solid(int width, int height, Color4B color) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
      // Four bytes per pixel, in the order red, green, blue, alpha.
      for (unsigned char channel : {color.r, color.g, color.b, color.a}) pixels.push_back(channel);
    }
    return Texture2D::createWithPixels(pixels.data(), width, height);
  }
};

TEST_F(DrawControlsTest, AFocusRingIsALightBandBetweenDarkRimsWithRoundCorners) {
  constexpr Color4B kGrey{128, 128, 128, 255};
  Scene* root = Scene::create();
  root->addChild(ColorLayer::create(kGrey, 64, 48));
  // Around (17, 14) to (47, 34): the band from 47 to 51 at the right, rims of
  // 1.5 on either side of it, the corners rounded by 8.
  FocusFrame* ring = FocusFrame::create();
  ring->setContentSize({30, 20});
  ring->setAnchorPoint({0.5f, 0.5f});
  ring->setPosition(32, 24);
  root->addChild(ring);
  const RgbaImage frame = drawFrame(root);
  const Color4B edge{52, 41, 34, 255};  // the rim over the grey
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 40, 24), kGrey)) << "inside";
  // The inner rim runs from x 45.5 to 47, so pixel 46 lies wholly in it. The outer one runs from
  // 51 to 52.5 and takes in pixel 51.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 46, 24), edge, 6)) << "inner rim";
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 49, 24), kWhite)) << "band";
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 51, 24), edge, 6)) << "outer rim";
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 56, 24), kGrey)) << "outside";
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 31, 36), kWhite)) << "band along the top";
  // With square corners the outer rim would reach (52.5, 39.5) and cover this pixel. The rounding
  // is what leaves it grey.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 52, 38), kGrey)) << "a round corner";
  // The condition is asked again for the next drawing, so the ring goes away without leaving the
  // scene.
  ring->setShownWhile([] { return false; });
  EXPECT_TRUE(colorNear(pixelAtPoint(drawFrame(root), 49, 24), kGrey)) << "not shown";
}

TEST_F(DrawControlsTest, ARadialTimerShowsItsSliceClockwiseOrBackwards) {
  struct Case {
    bool reverse;
    Vec2 shown;
    Vec2 hidden;
  };
  // A quarter: from 12 to 3 o'clock, or back from 12 to 9 o'clock.
  const Case cases[] = {{false, {40, 34}, {24, 34}}, {true, {24, 34}, {40, 34}}};
  // The picture covers x 16..48 and y 8..40. With y up, (40, 34) is in its upper right quarter and
  // (24, 34) in its upper left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reverse ? "reverse" : "clockwise");
    Scene* root = Scene::create();
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(solid(32, 32, kWhite)));
    timer->setReverseDirection(c.reverse);
    timer->setPercentage(25);
    timer->setPosition(32, 24);
    root->addChild(timer);
    const RgbaImage frame = drawFrame(root);
    EXPECT_EQ(pixelAtPoint(frame, static_cast<int>(c.shown.x), static_cast<int>(c.shown.y)),
              kWhite);
    EXPECT_EQ(pixelAtPoint(frame, static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y)),
              kBlack);
    // This point is in the lower right quarter, which a clockwise slice enters only beyond 25 %.
    EXPECT_EQ(pixelAtPoint(frame, 40, 14), kBlack) << "the lower half stays empty";
    EXPECT_EQ(renderer->getDrawCallsLastFrame(), 1u);
  }
}

TEST_F(DrawControlsTest, AMenuItemDrawsTheImageOfItsState) {
  Scene* root = Scene::create();
  MenuItemSprite* item =
      MenuItemSprite::create(Sprite::createWithTexture(solid(16, 16, {255, 0, 0, 255})),
                             Sprite::createWithTexture(solid(16, 16, {0, 255, 0, 255})),
                             Sprite::createWithTexture(solid(16, 16, {0, 0, 255, 255})));
  item->setPosition(32, 24);
  root->addChild(item);
  EXPECT_EQ(pixelAtPoint(drawFrame(root), 32, 24), (Color4B{255, 0, 0, 255}));
  item->selected();
  EXPECT_EQ(pixelAtPoint(drawFrame(root), 32, 24), (Color4B{0, 255, 0, 255}));
  // Unselecting first makes sure that the blue image comes from the disabled state alone.
  item->unselected();
  item->setEnabled(false);
  EXPECT_EQ(pixelAtPoint(drawFrame(root), 32, 24), (Color4B{0, 0, 255, 255}));
  // One call for three images: the hidden ones are not drawn.
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 1u);
}

TEST_F(DrawControlsTest, TheSlidersFilledPartEndsAtTheValue) {
  // Track grey, fill white tinted red, thumb small and green.
  Texture2D* texture = solid(64, 16, kWhite);
  Texture2D* thumbTexture = solid(4, 4, {0, 255, 0, 255});
  SpriteFrameCache& frames = SpriteFrameCache::current();
  // The frames have to be in the cache before the slider is created, because it is given just
  // their names. The track and the fill share one 40 × 8 frame, and the tints below tell them
  // apart.
  frames.addSpriteFrame(SpriteFrame::create(texture, {0, 0, 40, 8}), "track.png");
  frames.addSpriteFrame(SpriteFrame::create(thumbTexture, {0, 0, 4, 4}), "thumb.png");
  SpriteSlider* slider = SpriteSlider::create("track.png", "track.png", "thumb.png");
  ASSERT_NE(slider, nullptr);
  // The cast is unchecked and relies on the slider having built its parts as sprites. Tinting
  // multiplies, so the white texture takes on exactly the tint.
  static_cast<Sprite*>(slider->getTrack())->setColor({100, 100, 100});
  static_cast<Sprite*>(slider->getFill())->setColor({255, 0, 0});
  slider->setValue(0.75f);
  slider->setPosition(32, 24);  // the track spans x 12 … 52, y 20 … 28
  Scene* root = Scene::create();
  root->addChild(slider);
  const RgbaImage frame = drawFrame(root);
  // The fill is 0.75 * 40 = 30 wide and ends at x 42, so pixel 40 is red and 43 grey. The thumb
  // covers x 40..44 and y 22..26, and sampling at y 21 passes below it.
  EXPECT_EQ(pixelAtPoint(frame, 13, 21), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 40, 21), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 43, 21), (Color4B{100, 100, 100, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 51, 21), (Color4B{100, 100, 100, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 42, 24), (Color4B{0, 255, 0, 255})) << "the thumb at 75 %";
}

}  // namespace
}  // namespace roost
