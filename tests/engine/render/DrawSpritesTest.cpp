/*
 * Draws frames from a small test sheet and checks that flips, turned and trimmed frames, tints,
 * child order and nested transforms end up on the right pixels. SetUp opens the frame and loads
 * the sheet into the current SpriteFrameCache, from which the tests then make sprites by name.
 * addSheetSprites lays out one fixed arrangement under whatever parent it gets, so the same
 * picture can be drawn plainly, through a batch or under a hidden node. Changing that layout
 * shifts the sampled pixels, the draw call counts and the reference picture together.
 */
#include <gtest/gtest.h>

#include "ImageCompare.h"
#include "RenderFixture.h"
#include "TestSheet.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace roost {
namespace {

namespace sheet = testing::sheet;
using testing::colorNear;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kYellow;
using testing::pixelAtPoint;

constexpr Size kFrame{80, 48};
constexpr Color4B kBlack{0, 0, 0, 255};
// White at opacity 128 over black: 255 × 128 / 255 = 128 in each channel.
constexpr Color4B kGrey{128, 128, 128, 255};

class DrawSpritesTest : public testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Returning from the base SetUp does not end this one, so a skipped test must stop here before
    // it opens a frame.
    if (IsSkipped()) return;
    ASSERT_TRUE(open(kFrame, kFrame));
    ASSERT_TRUE(SpriteFrameCache::current().addSpriteFramesWithFile(testing::writeTestSheet(dir)));
  }

  // Any frame of the sheet would do; a batch needs the one texture its sprites share.
  Texture2D* sheetTexture() const {
    return SpriteFrameCache::current().spriteFrameByName(sheet::kArrow)->getTexture();
  }

  // Hands the sprite back so that a flip, tint or opacity can be chained onto the call.
  Sprite* add(Node* parent, const char* frame, Vec2 position) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
  }

  // Every kind of sheet sprite, laid out on an 80 × 48 frame. Arrows span
  // 8 × 12 around their centres, the others 8 × 8.
  void addSheetSprites(Node* parent) {
    add(parent, sheet::kArrow, {8, 36});
    add(parent, sheet::kArrowTurned, {20, 36});
    add(parent, sheet::kArrow, {32, 36})->setFlipX(true);
    add(parent, sheet::kArrow, {44, 36})->setFlipY(true);
    add(parent, sheet::kCorner, {8, 12});
    add(parent, sheet::kCorner, {20, 12})->setFlipX(true);
    add(parent, sheet::kWhiteFrame, {32, 12})->setColor({0, 128, 255});
    add(parent, sheet::kWhiteFrame, {44, 12})->setOpacity(128);
    add(parent, sheet::kGhost, {56, 12});
    // Overlapping family: blue below its red parent, green above it.
    Sprite* parentSprite = add(parent, sheet::kWhiteFrame, {66, 34});
    parentSprite->setColor({255, 0, 0});
    Sprite* below = Sprite::createWithSpriteFrameName(sheet::kWhiteFrame);
    below->setColor({0, 0, 255});
    // Child positions count from the parent's lower left corner. The parent covers 62 to 70 across
    // and 30 to 38 up, so this child is centred on (70, 38) and sticks out at the upper right.
    below->setPosition(8, 8);
    // A negative order draws the child before its parent, a positive one after it.
    parentSprite->addChild(below, -1);
    Sprite* above = Sprite::createWithSpriteFrameName(sheet::kWhiteFrame);
    above->setColor({0, 255, 0});
    // Centred on the parent's lower left corner, (62, 30), and so clear of the blue child.
    above->setPosition(0, 0);
    parentSprite->addChild(above, 1);
  }

  testing::TempDir dir;
};

TEST_F(DrawSpritesTest, SheetFramesShowUprightMirroredTrimmedAndTinted) {
  Node* root = Scene::create();
  addSheetSprites(root);
  const RgbaImage frame = drawFrame(root);

  // The upright arrow spans x 4..12, y 30..42: green left column, red top, blue bottom.
  EXPECT_EQ(pixelAtPoint(frame, 4, 40), kGreen);
  EXPECT_EQ(pixelAtPoint(frame, 6, 40), kRed);
  EXPECT_EQ(pixelAtPoint(frame, 6, 32), kBlue);
  // One column left of the arrow, which shows that the edge does not bleed outwards.
  EXPECT_EQ(pixelAtPoint(frame, 3, 40), kBlack);
  // The turned frame shows exactly the same picture.
  for (int y = 30; y < 42; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The two arrows stand 12 points apart, so column 16 + x of one matches 4 + x of the other.
      ASSERT_EQ(pixelAtPoint(frame, 16 + x, y), pixelAtPoint(frame, 4 + x, y)) << x << ", " << y;
    }
  }
  // Mirrored across: green on the right; mirrored up and down: red below.
  EXPECT_EQ(pixelAtPoint(frame, 35, 40), kGreen);
  // The arrow centred on 32 covers columns 28 to 35, and its first column no longer holds the
  // green that moved to the last.
  EXPECT_EQ(pixelAtPoint(frame, 28, 40), kRed);
  EXPECT_EQ(pixelAtPoint(frame, 42, 32), kRed);
  EXPECT_EQ(pixelAtPoint(frame, 42, 40), kBlue);
  // The trimmed square in its frame's lower right quarter, then lower left when flipped.
  EXPECT_EQ(pixelAtPoint(frame, 10, 10), kYellow);
  // The frame covers 4 to 12 across and 8 to 16 up; the trimmed picture fills only the quarter
  // from 8 to 12 in both, and the rest stays clear.
  EXPECT_EQ(pixelAtPoint(frame, 6, 10), kBlack);
  EXPECT_EQ(pixelAtPoint(frame, 10, 14), kBlack);
  // A flip must mirror the trim offset as well as the pixels: in the frame from 16 to 24 the
  // square moves to 16 to 20.
  EXPECT_EQ(pixelAtPoint(frame, 18, 10), kYellow);
  EXPECT_EQ(pixelAtPoint(frame, 22, 10), kBlack);
  // Tint, opacity and a half-transparent picture over black.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 32, 12), {0, 128, 255, 255}));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 44, 12), kGrey));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 56, 12), kGrey));
  // The family: red parent over its blue child below, green child on top.
  EXPECT_EQ(pixelAtPoint(frame, 69, 36), kRed);
  // Inside both the parent and the green child, so the later draw decides.
  EXPECT_EQ(pixelAtPoint(frame, 63, 31), kGreen);
  EXPECT_EQ(pixelAtPoint(frame, 71, 41), kBlue);

  // Nine single sprites and a family of three, each with a call of its own.
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 12u);
  EXPECT_TRUE(testing::matchesReference(frame, "sheet-sprites"));
}

TEST_F(DrawSpritesTest, ABatchDrawsTheSamePictureInOneDrawCall) {
  Node* plain = Scene::create();
  addSheetSprites(plain);
  const RgbaImage expected = drawFrame(plain);
  ASSERT_EQ(renderer->getDrawCallsLastFrame(), 12u);

  Node* root = Scene::create();
  SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheetTexture());
  root->addChild(batch);
  addSheetSprites(batch);
  // The family's two children hang below their parent and are not counted here, yet they too must
  // fit into the single call.
  ASSERT_EQ(batch->getChildrenCount(), 10u);
  const RgbaImage batched = drawFrame(root);

  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 1u);
  // No difference is tolerated, so the batch has to keep the drawing order of the overlapping
  // family too.
  EXPECT_EQ(testing::compareImages(batched, expected, 0).differingPixels, 0u);
}

TEST_F(DrawSpritesTest, InvisibleNodesAndEmptyBatchesDrawNothing) {
  Node* root = Scene::create();
  Node* hidden = Node::create();
  hidden->setVisible(false);
  root->addChild(hidden);
  // The sprites themselves stay visible; only the parent's flag hides them.
  addSheetSprites(hidden);
  root->addChild(SpriteBatchNode::createWithTexture(sheetTexture()));
  const RgbaImage frame = drawFrame(root);
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 0u);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) ASSERT_EQ(frame.pixelAt(x, y), kBlack);
  }
}

TEST_F(DrawSpritesTest, TransformsOfParentsAndChildrenCompose) {
  Node* root = Scene::create();
  Node* parent = Node::create();
  parent->setPosition(40, 24);
  parent->setRotation(30);
  parent->setScale(1.5f);
  root->addChild(parent);
  Sprite* arrow = add(parent, sheet::kArrow, {-10, 0});
  arrow->setRotation(-75);
  // Stretching one axis makes the order of scale and rotation matter, so a wrong order would move
  // the sampled points.
  arrow->setScaleX(2);
  Sprite* marker = add(parent, sheet::kWhiteFrame, {10, 4});
  marker->setRotation(45);
  marker->setScale(0.5f);
  marker->setColor({255, 255, 0});
  const RgbaImage frame = drawFrame(root);

  // The marker's centre lands where the node transforms say it does.
  const Vec2 centre = marker->convertToWorldSpace(marker->getAnchorPointInPoints());
  // The marker is 8 × 1.5 × 0.5 = 6 pixels wide, so dropping the fractions still hits its inside.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, static_cast<int>(centre.x), static_cast<int>(centre.y)),
                        kYellow));
  // So does the arrow: a point in its red half and one in its blue half.
  const Vec2 red = arrow->convertToWorldSpace({4, 9});
  // In the arrow's own 8 × 12 points: height 9 is in the red upper half, 3 in the blue lower half,
  // and x = 4 keeps clear of the green left column.
  const Vec2 blue = arrow->convertToWorldSpace({4, 3});
  EXPECT_TRUE(
      colorNear(pixelAtPoint(frame, static_cast<int>(red.x), static_cast<int>(red.y)), kRed, 8));
  EXPECT_TRUE(
      colorNear(pixelAtPoint(frame, static_cast<int>(blue.x), static_cast<int>(blue.y)), kBlue, 8));
  EXPECT_TRUE(testing::matchesReference(frame, "transformed-sprites"));
}

TEST_F(DrawSpritesTest, PixelTexturesDrawLikeFilePictures) {
  const RgbaImage arrow = testing::arrowPicture();
  Texture2D* texture = Texture2D::createWithPixels(arrow.pixels.data(), arrow.width, arrow.height);
  Node* root = Scene::create();
  Sprite* fromPixels = Sprite::createWithTexture(texture);
  fromPixels->setPosition(8, 36);
  root->addChild(fromPixels);
  add(root, sheet::kArrow, {20, 36});
  const RgbaImage frame = drawFrame(root);
  for (int y = 30; y < 42; ++y) {
    for (int x = 0; x < 8; ++x) {
      ASSERT_EQ(pixelAtPoint(frame, 4 + x, y), pixelAtPoint(frame, 16 + x, y)) << x << ", " << y;
    }
  }
  // Two blank arrows would also match each other, so one known colour proves that something was
  // drawn.
  EXPECT_EQ(pixelAtPoint(frame, 4, 31), kGreen);
}

}  // namespace
}  // namespace roost
