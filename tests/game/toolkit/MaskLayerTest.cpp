/*
 * Tests a layer that covers the window except for holes cut into it. The calls go in the order
 * begin(), scratchOff() for each hole, end(): begin() clears the previous cover, scratchOff()
 * records a rectangle or the box of a picture, and end() fills the rest of the window with colour
 * layers. A picture hole also gets a tinted copy of the picture. The pieces are tracked in two
 * arrays, and their colour and opacity are the creation values modulated by the mask's own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ActionUtil.h"
#include "MaskLayer.h"
#include "RectUtil.h"
#include "ToolkitFixture.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"

namespace {

using roost::Color3B;
using roost::Color4B;
using roost::ColorLayer;
using roost::Rect;
using roost::Sprite;
using roost::Vec2;
using Rects = std::vector<Rect>;

class MaskLayerTest : public toolkit_test::ToolkitTest {
 protected:
  MaskLayer* makeMask(Color4B color) {
    MaskLayer* mask = MaskLayer::create(color);
    root->addChild(mask);
    return mask;
  }

  // The rectangles the colour layers cover, in their order.
  static Rects coveredRects(const MaskLayer* mask) {
    // Built from position and size, so it can be compared directly with the output of util::split.
    Rects rects;
    for (roost::Object* object : *mask->getColorLayerArray()) {
      auto* layer = static_cast<ColorLayer*>(object);
      rects.emplace_back(layer->getPosition().x, layer->getPosition().y,
                         layer->getContentSize().width, layer->getContentSize().height);
    }
    return rects;
  }

  // Every piece (colour layer and picture copy) shows this colour and opacity.
  static ::testing::AssertionResult everyPieceShows(const MaskLayer* mask, Color3B color,
                                                    uint8_t opacity) {
    // Runs on through both arrays, so a number past the last colour layer in a failure message
    // means a picture copy.
    size_t index = 0;
    for (const roost::Array* pieces : {mask->getColorLayerArray(), mask->getSpriteArray()}) {
      for (roost::Object* object : *pieces) {
        auto* piece = dynamic_cast<roost::ColorOpacity*>(object);
        const Color3B shown = piece->getColor();
        if (shown != color || piece->getOpacity() != opacity) {
          return ::testing::AssertionFailure()
                 << "piece " << index << " shows (" << int(shown.r) << ", " << int(shown.g) << ", "
                 << int(shown.b) << ") at " << int(piece->getOpacity());
        }
        ++index;
      }
    }
    return ::testing::AssertionSuccess();
  }

  // The area end() has to cover; the expected pieces are computed from it.
  const Rect window{0, 0, 800, 480};
};

TEST_F(MaskLayerTest, ANewMaskCoversNothing) {
  MaskLayer* mask = makeMask({0, 0, 0, 160});
  EXPECT_EQ(mask->getChildrenCount(), 0u);
  EXPECT_EQ(mask->getColorLayerArray()->count(), 0u);
  EXPECT_EQ(mask->getSpriteArray()->count(), 0u);
  EXPECT_TRUE(mask->getScratchRects().empty());
  // The mask's own colour and opacity start neutral, whatever it was created with; the creation
  // colour is kept apart and shows only in the pieces.
  EXPECT_EQ(mask->getColor(), (Color3B{255, 255, 255}));
  EXPECT_EQ(mask->getOpacity(), 255);
  EXPECT_EQ(mask->getContentSize(), roost::Size(0, 0));
  // The request is ignored: the flag still reads false afterwards.
  mask->setOpacityModifyRGB(true);
  EXPECT_FALSE(mask->isOpacityModifyRGB());
}

TEST_F(MaskLayerTest, EndCoversTheWindowMinusTheHolesWithOneLayerPerPiece) {
  MaskLayer* mask = makeMask({0, 0, 0, 160});
  mask->begin();
  mask->scratchOff(Rect(100, 50, 200, 100));
  mask->scratchOff(Rect(500, 300, 100, 400));  // reaches out of the window
  // The holes are stored as given, without clipping: the second one reaches up to 300 + 400 = 700
  // in a window 480 high.
  EXPECT_EQ(mask->getScratchRects(), (Rects{{100, 50, 200, 100}, {500, 300, 100, 400}}));
  EXPECT_EQ(mask->getChildrenCount(), 0u) << "nothing until end()";
  mask->end();

  Rects expected;
  // The expected pieces come from the same helper, with the holes in the same order, because the
  // comparison depends on the order of the pieces.
  util::split(window, mask->getScratchRects(), expected);
  EXPECT_EQ(coveredRects(mask), expected);
  EXPECT_EQ(mask->getChildrenCount(), expected.size());
  for (roost::Object* object : *mask->getColorLayerArray()) {
    EXPECT_EQ(static_cast<ColorLayer*>(object)->getParent(), mask);
  }
  EXPECT_TRUE(everyPieceShows(mask, {0, 0, 0}, 160));
}

TEST_F(MaskLayerTest, HolesOutsideChangeNothingAndAHoleOverAllLeavesNoLayer) {
  MaskLayer* mask = makeMask({0, 0, 0, 255});
  mask->begin();
  // This hole ends at x = 0 and the next begins at the corner (800, 480), so both merely touch the
  // window and cut nothing out of it.
  mask->scratchOff(Rect(-100, 0, 100, 480));
  mask->scratchOff(Rect(800, 480, 10, 10));
  mask->end();
  EXPECT_EQ(coveredRects(mask), (Rects{window}));

  mask->begin();
  // Spans -1 to 899 across and -1 to 499 up, which contains the window on every side.
  mask->scratchOff(Rect(-1, -1, 900, 500));
  mask->end();
  EXPECT_EQ(mask->getChildrenCount(), 0u);
  EXPECT_EQ(mask->getColorLayerArray()->count(), 0u);
}

TEST_F(MaskLayerTest, OnlyBeginTakesTheCoverAway) {
  MaskLayer* mask = makeMask({0, 0, 0, 255});
  Sprite* picture = Sprite::createWithTexture(solidTexture(8, 8, {255, 255, 255, 255}));
  picture->setPosition(400, 240);
  root->addChild(picture);

  mask->begin();
  mask->scratchOff(Rect(0, 0, 400, 480));
  mask->scratchOff(picture);
  mask->end();
  const size_t firstCover = mask->getChildrenCount();
  mask->end();  // the same holes again, on top of what is there
  // The first cover is the colour layers plus one picture copy. The copy was made by scratchOff(),
  // so a second end() adds just the layers again, one fewer than the first count.
  EXPECT_EQ(mask->getChildrenCount(), firstCover + (firstCover - 1));

  std::vector<roost::Node*> placed;
  for (roost::Object* child : *mask->getChildren())
    placed.push_back(static_cast<roost::Node*>(child));
  // begin() drops the mask's references, so the nodes are kept alive here to be examined
  // afterwards; the loop below gives each reference back.
  for (roost::Node* node : placed) node->retain();
  mask->begin();
  EXPECT_EQ(mask->getChildrenCount(), 0u);
  EXPECT_EQ(mask->getColorLayerArray()->count(), 0u);
  EXPECT_EQ(mask->getSpriteArray()->count(), 0u);
  EXPECT_TRUE(mask->getScratchRects().empty());
  for (roost::Node* node : placed) {
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(node->isRunning());
    node->release();
  }
  EXPECT_EQ(picture->getParent(), root) << "the original picture stays where it was";
}

TEST_F(MaskLayerTest, PiecesShowTheCreationColourModulatedByTheMasksOwn) {
  struct Case {
    Color4B maskColor;
    Color3B color;
    uint8_t opacity;
    Color3B expectedColor;
    uint8_t expectedOpacity;
  };
  // Each channel is creation value * own value / 255, cut to a whole number: 200 * 128 / 255 =
  // 100.39 gives 100. The last case divides evenly: 90 * 170 / 255 = 60, and the opacity is 255 *
  // 1 / 255 = 1.
  const Case cases[] = {
      {{0, 0, 0, 160}, {255, 255, 255}, 128, {0, 0, 0}, 80},  // 80.3 truncated
      {{0, 0, 0, 160}, {255, 255, 255}, 255, {0, 0, 0}, 160},
      {{200, 100, 50, 255}, {128, 255, 0}, 0, {100, 100, 0}, 0},       // 100.39 truncated
      {{255, 255, 255, 130}, {254, 1, 127}, 254, {254, 1, 127}, 129},  // 129.49 truncated
      {{90, 30, 255, 255}, {170, 170, 170}, 1, {60, 20, 170}, 1},
  };
  for (const Case& c : cases) {
    MaskLayer* mask = makeMask(c.maskColor);
    Sprite* picture = Sprite::createWithTexture(solidTexture(8, 8, {255, 255, 255, 255}));
    root->addChild(picture);
    mask->begin();
    mask->scratchOff(Rect(10, 10, 10, 10));
    mask->scratchOff(picture);
    mask->end();
    // Children that have no colour are left alone.
    mask->addChild(roost::Node::create());

    // Set after end(), so the change has to reach pieces that are already placed.
    mask->setOpacity(c.opacity);
    mask->setColor(c.color);
    EXPECT_EQ(mask->getOpacity(), c.opacity);
    EXPECT_EQ(mask->getColor(), c.color);
    EXPECT_EQ(mask->getModifiedColor(), c.expectedColor);
    EXPECT_EQ(mask->getModifiedOpacity(), c.expectedOpacity);
    size_t colored = 0;
    for (roost::Object* child : *mask->getChildren()) {
      auto* piece = dynamic_cast<roost::ColorOpacity*>(child);
      // Skips the plain node added above, which has no colour to compare.
      if (!piece) continue;
      ++colored;
      EXPECT_EQ(piece->getColor(), c.expectedColor);
      EXPECT_EQ(piece->getOpacity(), c.expectedOpacity);
    }
    // Guards against a loop that compared too little: the coloured children must be exactly the
    // pieces in the two arrays.
    EXPECT_EQ(colored, mask->getColorLayerArray()->count() + mask->getSpriteArray()->count());

    // Pieces placed afterwards start with the modified values too.
    mask->begin();
    mask->scratchOff(picture);
    mask->end();
    EXPECT_TRUE(everyPieceShows(mask, c.expectedColor, c.expectedOpacity));
    // Clears the mask and the picture away before the next case builds its own.
    root->removeAllChildren();
  }
}

TEST_F(MaskLayerTest, FadingTheMaskFadesEveryPiece) {
  MaskLayer* mask = makeMask({0, 0, 0, 130});
  mask->begin();
  mask->scratchOff(Rect(200, 100, 400, 280));
  mask->end();
  // The game's fade-in: from nothing to the opacity the mask has now.
  mask->runAction(util::fadeIn(mask, 0.5f));
  frames.step(15);
  // Compared with the bounds strictly, since the exact value halfway depends on the frame steps
  // and on the cutting to whole numbers.
  const uint8_t halfway = mask->getModifiedOpacity();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 130);
  EXPECT_TRUE(everyPieceShows(mask, {0, 0, 0}, halfway));
  frames.step(30);
  // The mask's own opacity ends at 255, yet the pieces stop at 130, because 130 * 255 / 255 = 130.
  EXPECT_EQ(mask->getOpacity(), 255);
  EXPECT_TRUE(everyPieceShows(mask, {0, 0, 0}, 130));

  // The tint multiplies a creation colour of zero, so each channel stays 0.
  mask->runAction(roost::TintTo::create(0.1f, 0, 128, 255));
  frames.step(10);
  EXPECT_TRUE(everyPieceShows(mask, {0, 0, 0}, 130)) << "black stays black whatever the tint";
}

TEST_F(MaskLayerTest, AShapedHoleCutsItsBoxAndHoldsATintedCopyOfThePicture) {
  MaskLayer* mask = makeMask({20, 40, 60, 200});
  // The picture is the right half of a 16 × 8 texture, four times as large,
  // centred on (200, 100) inside a moved parent.
  roost::Texture2D* texture = solidTexture(16, 8, {255, 255, 255, 255});
  roost::Node* parent = roost::Node::create();
  parent->setPosition(50, 30);
  root->addChild(parent);
  Sprite* picture = Sprite::createWithTexture(texture, {8, 0, 8, 8});
  picture->setPosition(200, 100);
  picture->setScale(4);
  picture->setColor({1, 2, 3});
  parent->addChild(picture);

  mask->begin();
  mask->scratchOff(picture);
  // World box: centre (250, 130), 32 points wide.
  EXPECT_EQ(mask->getScratchRects(), (Rects{{234, 114, 32, 32}}));
  // The copy is there before end() is called, unlike the colour layers.
  ASSERT_EQ(mask->getSpriteArray()->count(), 1u);
  auto* copy = roost::objectAt<Sprite>(mask->getSpriteArray(), 0);
  EXPECT_NE(copy, picture);
  EXPECT_EQ(copy->getParent(), mask);
  EXPECT_EQ(copy->getTexture(), texture);
  EXPECT_EQ(copy->getTextureRect(), Rect(8, 0, 8, 8));
  EXPECT_EQ(copy->getPosition(), Vec2(200, 100)) << "the position as it is, not the world one";
  EXPECT_EQ(copy->getScaleX(), 4);
  EXPECT_EQ(copy->getScaleY(), 4);
  EXPECT_EQ(copy->getColor(), (Color3B{20, 40, 60})) << "the mask's colour, not the picture's";
  EXPECT_EQ(copy->getOpacity(), 200);

  mask->end();
  Rects expected;
  util::split(window, {{234, 114, 32, 32}}, expected);
  EXPECT_EQ(coveredRects(mask), expected);
  // The colour layers plus the one picture copy.
  EXPECT_EQ(mask->getChildrenCount(), expected.size() + 1);

  mask->setColor({255, 0, 255});
  // The creation colour (20, 40, 60) times (255, 0, 255) / 255: green drops out and the other two
  // stay.
  EXPECT_EQ(copy->getColor(), (Color3B{20, 0, 60}));
  EXPECT_EQ(picture->getColor(), (Color3B{1, 2, 3})) << "the original is untouched";
}

TEST_F(MaskLayerTest, ArraySettersRetainTheNewArrayAndReleaseTheOld) {
  MaskLayer* mask = makeMask({0, 0, 0, 255});
  roost::Array* first = mask->getColorLayerArray();
  // Keeps the old array alive once the mask lets go of it, so that its count can still be read.
  first->retain();
  const uint32_t before = first->retainCount();
  roost::Array* replacement = roost::Array::create();
  mask->setColorLayerArray(replacement);
  EXPECT_EQ(mask->getColorLayerArray(), replacement);
  // One reference belongs to the release pool and one to the mask.
  EXPECT_EQ(replacement->retainCount(), 2u);
  EXPECT_EQ(first->retainCount(), before - 1);
  mask->setColorLayerArray(replacement);
  EXPECT_EQ(replacement->retainCount(), 2u) << "the same array again changes nothing";
  first->release();

  roost::Array* sprites = roost::Array::create();
  mask->setSpriteArray(sprites);
  EXPECT_EQ(mask->getSpriteArray(), sprites);
  EXPECT_EQ(sprites->retainCount(), 2u);
}

}  // namespace
