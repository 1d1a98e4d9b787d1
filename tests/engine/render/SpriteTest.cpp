/*
 * Covers sprites, the batch node that gathers them, and the textures beneath both, all without a
 * drawing context. The sprite fixtures load the test sheet first, and the tests then look at
 * sizes, offsets, colours and quads as plain numbers. Batch tests check that a batch and the
 * sprites below it keep to one texture, and that quads come out in drawing order. The texture
 * tests at the end cover sharing, release and files that cannot be decoded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SheetFixture.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace roost {
namespace {

namespace sheet = testing::sheet;

class SpriteTest : public testing::SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can rely on
    // the frames being there.
    ASSERT_TRUE(SpriteFrameCache::current().addSpriteFramesWithFile(sheetPath));
  }
  Texture2D* sheetTexture() const {
    // Works only once the sheet is loaded, since the texture is reached through one of its frames.
    return SpriteFrameCache::current().spriteFrameByName(sheet::kArrow)->getTexture();
  }
};

TEST_F(SpriteTest, FrameSpritesTakeTheUntrimmedSizeAndACentredAnchor) {
  Sprite* corner = Sprite::createWithSpriteFrameName(sheet::kCorner);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->getContentSize(), Size(8, 8));
  EXPECT_EQ(corner->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(corner->getTextureRect(), Rect(0, 16, 4, 4));
  // The trimmed square is the lower right quarter, and mirrors with the flips.
  EXPECT_EQ(corner->getOffsetPosition(), Vec2(4, 0));
  corner->setFlipX(true);
  EXPECT_EQ(corner->getOffsetPosition(), Vec2(0, 0));
  corner->setFlipY(true);
  EXPECT_EQ(corner->getOffsetPosition(), Vec2(0, 4));
  EXPECT_EQ(corner->quad().bottomLeft.position, Vec2(0, 4));
}

TEST_F(SpriteTest, ShowsAndReportsTheFrameItDisplays) {
  Sprite* sprite = Sprite::createWithSpriteFrameName(sheet::kArrow);
  ASSERT_NE(sprite, nullptr);
  SpriteFrame* turned = SpriteFrameCache::current().spriteFrameByName(sheet::kArrowTurned);
  EXPECT_FALSE(sprite->isFrameDisplayed(turned));
  sprite->setDisplayFrame(turned);
  EXPECT_TRUE(sprite->isFrameDisplayed(turned));
  EXPECT_TRUE(sprite->isTextureRectRotated());
  SpriteFrame* shown = sprite->displayFrame();
  ASSERT_NE(shown, nullptr);
  // What is compared is the rectangle and the turn, not the pointer, so displayFrame() is free to
  // return a frame object of its own.
  EXPECT_EQ(shown->getRect(), turned->getRect());
  EXPECT_TRUE(shown->isRotated());
}

TEST_F(SpriteTest, PicturesAndTexturesGiveWholeOrPartialRectangles) {
  Sprite* whole = Sprite::create(dir.file("test-sheet.png"));
  ASSERT_NE(whole, nullptr);
  // Loading the picture by path gives the very texture the sheet uses, because both go through the
  // texture cache.
  EXPECT_EQ(whole->getTexture(), sheetTexture());
  EXPECT_EQ(whole->getContentSize(), Size(40, 32));
  Sprite* part = Sprite::createWithTexture(sheetTexture(), {16, 16, 8, 8});
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->getContentSize(), Size(8, 8));
  EXPECT_EQ(part->getOffsetPosition(), Vec2(0, 0));
}

TEST_F(SpriteTest, MissingPicturesAndFramesGiveNull) {
  EXPECT_EQ(Sprite::createWithSpriteFrameName("absent.png"), nullptr);
  EXPECT_TRUE(reports.logged("Sprite: no frame absent.png"));
  EXPECT_EQ(Sprite::create(dir.file("absent.png")), nullptr);
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, ColourAndOpacityGoIntoEveryCorner) {
  Sprite* sprite = Sprite::createWithSpriteFrameName(sheet::kWhiteFrame);
  ASSERT_NE(sprite, nullptr);
  sprite->setColor({1, 2, 3});
  sprite->setOpacity(4);
  const TexturedQuad quad = sprite->quad();
  for (const TexturedColorVertex* v :
       {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
    // Opacity lands in alpha and leaves the colour alone; multiplied in, 1, 2 and 3 would all have
    // shrunk to about 0 at an opacity of 4.
    EXPECT_EQ(v->color, (Color4B{1, 2, 3, 4}));
  }
}

class SpriteBatchNodeTest : public SpriteTest {};

TEST_F(SpriteBatchNodeTest, RefusesAnythingButSpritesOnItsTexture) {
  SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheetTexture());
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->getCapacity(), SpriteBatchNode::kDefaultCapacity);
  EXPECT_EQ(SpriteBatchNode::kDefaultCapacity, 29u);

  batch->addChild(Node::create());
  EXPECT_TRUE(reports.logged("SpriteBatchNode: refused a child that is not a sprite"));

  const uint8_t pixel[4] = {1, 2, 3, 4};
  Sprite* foreign = Sprite::createWithTexture(Texture2D::createWithPixels(pixel, 1, 1));
  // The sprite is sound in itself; its one-pixel texture is the reason for the refusal.
  batch->addChild(foreign);
  EXPECT_TRUE(reports.logged("SpriteBatchNode: refused a sprite on another texture"));

  Sprite* carrier = Sprite::createWithSpriteFrameName(sheet::kArrow);
  // Outside a batch a sprite may carry a plain node. The batch looks below the sprite it is given
  // and refuses the whole subtree, leaving the carrier without a parent.
  carrier->addChild(Node::create());
  batch->addChild(carrier);
  EXPECT_EQ(batch->getChildrenCount(), 0u);
  EXPECT_EQ(carrier->getParent(), nullptr);
}

TEST_F(SpriteBatchNodeTest, SpritesInsideKeepToTheBatchTexture) {
  SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheetTexture());
  Sprite* parent = Sprite::createWithSpriteFrameName(sheet::kArrow);
  batch->addChild(parent);
  ASSERT_EQ(parent->getBatchNode(), batch);

  Sprite* child = Sprite::createWithSpriteFrameName(sheet::kGhost);
  parent->addChild(child);
  // A sprite added below a batched one joins the same batch, so the rules hold at any depth: the
  // plain node added next is refused and the count stays at 1.
  EXPECT_EQ(child->getBatchNode(), batch);
  parent->addChild(Node::create());
  EXPECT_EQ(parent->getChildrenCount(), 1u);

  const uint8_t pixel[4] = {1, 2, 3, 4};
  Texture2D* other = Texture2D::createWithPixels(pixel, 1, 1);
  // A batched sprite keeps its old texture when given another. Once removed from its parent it has
  // no batch, and the same call goes through.
  child->setTexture(other);
  EXPECT_EQ(child->getTexture(), sheetTexture());
  EXPECT_TRUE(reports.logged("Sprite: refused a texture other than its batch's"));

  parent->removeChild(child);
  EXPECT_EQ(child->getBatchNode(), nullptr);
  child->setTexture(other);
  EXPECT_EQ(child->getTexture(), other);
}

TEST_F(SpriteBatchNodeTest, CollectsQuadsInDrawingOrderWithNestedTransforms) {
  SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheetTexture());
  // The red channel serves as a label that can be read back from a quad, as quads carry no link to
  // their sprite.
  auto tagged = [](const char* frame, unsigned char mark) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setColor({mark, 0, 0});
    return sprite;
  };
  Sprite* front = tagged(sheet::kWhiteFrame, 3);
  Sprite* back = tagged(sheet::kWhiteFrame, 1);
  Sprite* under = tagged(sheet::kWhiteFrame, 0);
  Sprite* over = tagged(sheet::kWhiteFrame, 4);
  Sprite* hidden = tagged(sheet::kWhiteFrame, 9);
  hidden->setVisible(false);
  // Sprites are added out of order on purpose, so the result must follow the z values. Below the
  // batch, back (1) comes before front (2); a child with negative z is drawn before its parent,
  // which puts under ahead of back and over after it: 0, 1, 4, 3. The hidden sprite would come
  // first by its z of 0 but yields no quad.
  batch->addChild(front, 2);
  batch->addChild(back, 1);
  back->addChild(under, -1);
  back->addChild(over, 1);
  batch->addChild(hidden, 0);
  back->setPosition(100, 0);
  over->setPosition(10, 0);

  std::vector<TexturedQuad> quads;
  batch->collectQuads(&quads);
  std::vector<int> order;
  for (const TexturedQuad& quad : quads) order.push_back(quad.bottomLeft.color.r);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 4, 3}));
  // `over` sits 10 to the right of its parent's lower left corner, which sits
  // at 100 - 4 in the batch; `over` itself is centred there.
  EXPECT_EQ(quads[2].bottomLeft.position, Vec2(96 + 10 - 4, -4 - 4));
}

TEST_F(SpriteBatchNodeTest, CapacityGrowsPastTheHint) {
  SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheetTexture(), 2);
  for (int i = 0; i < 3; ++i) batch->addChild(Sprite::createWithSpriteFrameName(sheet::kArrow));
  // The capacity given is a starting value, not a limit: the third sprite exceeds 2 and takes it
  // to 4, leaving room for one more.
  EXPECT_EQ(batch->getCapacity(), 4u);
}

TEST(TextureTest, RefusesPixelsWithoutASize) {
  // There is no engine fixture here, so the test captures the log itself.
  testing::ReportCapture reports;
  const uint8_t pixel[4] = {};
  EXPECT_EQ(Texture2D::createWithPixels(pixel, 0, 1), nullptr);
  EXPECT_EQ(Texture2D::createWithPixels(nullptr, 1, 1), nullptr);
  EXPECT_TRUE(reports.logged("Texture2D: refused pixels of 0 x 1"));
}

using TextureCacheTest = testing::SheetTest;

TEST_F(TextureCacheTest, KeepsOneTexturePerFileUntilUnused) {
  TextureCache& cache = TextureCache::current();
  Texture2D* texture = cache.addImage(dir.file("test-sheet.png"));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(cache.addImage(dir.file("test-sheet.png")), texture);
  EXPECT_EQ(texture->getPath(), dir.file("test-sheet.png"));
  EXPECT_EQ(cache.count(), 1u);

  Sprite* holder = Sprite::createWithTexture(texture);
  holder->retain();
  // Draining drops the references still held by the pool. Without it the texture could look used
  // for that reason, and the check would not prove that the sprite keeps it.
  drainPool();
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.count(), 1u);
  // The last reference to the sprite goes here and takes its hold on the texture along, so the
  // next sweep empties the cache. The texture pointer must not be used after that.
  holder->release();
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.count(), 0u);

  EXPECT_EQ(cache.addImage(dir.file("absent.png")), nullptr);
  EXPECT_TRUE(loggedContaining("TextureCache: no texture for"));
  // A file that exists but is no picture fails at decoding, and its log line differs from that of
  // an absent file.
  dir.write("garbage.png", "not a picture");
  EXPECT_EQ(cache.addImage(dir.file("garbage.png")), nullptr);
  EXPECT_TRUE(loggedContaining("cannot decode"));
}

TEST_F(TextureCacheTest, APictureHasItsSizeAtOnceAndItsPixelsWhenFirstNeeded) {
  RgbaImage solid(3, 2);
  for (int y = 0; y < 2; ++y) {
    // Alpha is 255 in each pixel, which is what makes the picture count as opaque below.
    for (int x = 0; x < 3; ++x) solid.setPixel(x, y, {10, 20, 30, 255});
  }
  ASSERT_TRUE(savePng(solid, dir.file("solid.png")));
  Texture2D* opaque = Texture2D::createWithFile(dir.file("solid.png"));
  ASSERT_NE(opaque, nullptr);
  EXPECT_EQ(opaque->getContentSize(), (Size{3, 2}));
  EXPECT_TRUE(opaque->isOpaque());
  Texture2D* sheet = Texture2D::createWithFile(dir.file("test-sheet.png"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(sheet->isOpaque()) << "the test sheet has clear pixels";
}

TEST_F(TextureCacheTest, APictureDamagedPastItsHeaderKeepsItsSizeAndDrawsNothing) {
  // A PNG signature and header for 4 × 2 pixels, then nothing that decodes.
  const unsigned char start[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    0,    4,    0, 0, 0, 2};
  // The length is passed along because the array contains zero bytes, at which a plain C string
  // would end.
  dir.write("damaged.png", std::string(reinterpret_cast<const char*>(start), sizeof(start)) +
                               "not the rest of a picture");
  Texture2D* texture = Texture2D::createWithFile(dir.file("damaged.png"));
  // Creation succeeds on the header alone; the damage shows only when the pixels are asked for.
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getContentSize(), (Size{4, 2}));
  // Without a drawing context: the upload gives up before any GL call.
  EXPECT_EQ(texture->prepareForDrawing(), 0u);
  // Pixels that cannot be loaded count as not opaque, so the texture is not taken to cover what
  // lies behind it.
  EXPECT_FALSE(texture->isOpaque());
  EXPECT_TRUE(loggedContaining("Texture2D: cannot load the picture"));
}

}  // namespace
}  // namespace roost
