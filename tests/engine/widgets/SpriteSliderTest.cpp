/*
 * Checks a slider made of sprite frames: how its value crops the filled part and moves the thumb,
 * how a fill shorter than the track is scaled, how the pressed thumb is tinted, and that a missing
 * frame gives null. The fixture registers the frames in the shared SpriteFrameCache first, because
 * the slider is created from their names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/widgets/SpriteSlider.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

class SpriteSliderTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    const std::vector<uint8_t> pixels(256 * 64 * 4, 255);
    // Both frames are cut from one texture without overlapping: the thumb takes rows 2 to 35, the
    // bar rows 40 to 57.
    Texture2D* texture = Texture2D::createWithPixels(pixels.data(), 256, 64);
    SpriteFrameCache& frames = SpriteFrameCache::current();
    frames.addSpriteFrame(SpriteFrame::create(texture, {2, 40, 240, 18}), "bar.png");
    frames.addSpriteFrame(SpriteFrame::create(texture, {2, 2, 34, 34}), "thumb.png");
  }
  void TearDown() override {
    // The cache is shared, so the frames are taken out again before the next test registers its
    // own under the same names.
    SpriteFrameCache::current().removeSpriteFrames();
    EngineTest::TearDown();
  }
};

TEST_F(SpriteSliderTest, TheFilledPartCropsItsFrameInsteadOfStretching) {
  SpriteSlider* slider = SpriteSlider::create("bar.png", "bar.png", "thumb.png");
  ASSERT_NE(slider, nullptr);
  slider->setScale(0.5f);  // the slider's own scale leaves its parts alone
  auto* fill = dynamic_cast<Sprite*>(slider->getFill());
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(slider->getContentSize(), Size(240, 18));
  for (float value : {0.0f, 0.25f, 0.6f, 1.0f}) {
    SCOPED_TRACE(value);
    slider->setValue(value);
    // At 0.6 the fill shows the first 144 of the frame's 240 pixels and is 144 wide at scale 1.
    // The rectangle's origin stays at (2, 40), so the picture is cut from the right.
    EXPECT_EQ(fill->getTextureRect(), Rect(2, 40, 240 * value, 18));
    EXPECT_EQ(fill->getContentSize(), Size(240 * value, 18));
    EXPECT_EQ(fill->getScaleX(), 1);
    EXPECT_EQ(fill->boundingBox(), Rect(0, 0, 240 * value, 18));
    // The thumb's position marks the end of the fill, at half the track's height of 18.
    EXPECT_EQ(slider->getThumb()->getPosition(), Vec2(240 * value, 9));
  }
}

TEST_F(SpriteSliderTest, AFillFrameOfAnotherWidthIsScaledOnceToSpanTheTrack) {
  SpriteFrameCache::current().addSpriteFrame(
      SpriteFrame::create(SpriteFrameCache::current().spriteFrameByName("bar.png")->getTexture(),
                          {2, 40, 120, 18}),
      "short-bar.png");
  SpriteSlider* slider = SpriteSlider::create("bar.png", "short-bar.png", "thumb.png");
  slider->setValue(0.5f);
  Node* fill = slider->getFill();
  // The scale is 240 / 120 = 2 whatever the value. The value of 0.5 crops the frame to 60, which
  // is drawn 60 × 2 = 120 wide, half the track.
  EXPECT_EQ(fill->getScaleX(), 2);
  EXPECT_EQ(fill->getContentSize(), Size(60, 18));
  EXPECT_EQ(fill->boundingBox().size, Size(120, 18));
}

TEST_F(SpriteSliderTest, TheThumbDarkensWhilePressed) {
  SpriteSlider* slider = SpriteSlider::create("bar.png", "bar.png", "thumb.png");
  // The thumb holds a normal and a selected image, so the tint can be checked without a touch.
  auto* thumb = dynamic_cast<MenuItemSprite*>(slider->getThumb());
  ASSERT_NE(thumb, nullptr);
  auto* pressed = dynamic_cast<Sprite*>(thumb->getSelectedImage());
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ(pressed->getColor(), SpriteSlider::kPressedThumbColor);
  EXPECT_EQ(dynamic_cast<Sprite*>(thumb->getNormalImage())->getColor(), (Color3B{255, 255, 255}));
}

TEST_F(SpriteSliderTest, AMissingFrameGivesNull) {
  // The bar is registered, so the thumb's frame is the one that fails.
  EXPECT_EQ(SpriteSlider::create("bar.png", "bar.png", "no-thumb.png"), nullptr);
  EXPECT_FALSE(reports.logLines().empty());
}

}  // namespace
}  // namespace roost
