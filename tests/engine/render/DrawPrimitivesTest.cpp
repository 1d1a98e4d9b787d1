/*
 * Checks the immediate drawing calls and the sprite blend modes against colours worked out by
 * hand. ImmediateNode issues a strip and a row of points from its draw method, passing on the
 * transform it is given, while the sprite test layers tinted white sprites over black and red.
 * Both use the fixture's small white texture, so the colour that arrives is the tint itself. The
 * frame and the design area have the same size, which makes a point a pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ImageCompare.h"
#include "RenderFixture.h"
#include "TestSheet.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

namespace roost {
namespace {

using testing::colorNear;
using testing::pixelAtPoint;

constexpr Size kFrame{64, 48};

// A ribbon and a row of dots drawn the immediate way, in the node's own space.
class ImmediateNode : public Node {
 public:
  static ImmediateNode* create(Texture2D* texture) {
    auto* node = new ImmediateNode();
    node->texture_ = texture;
    // The texture is stored before finishCreate runs, and a null one is reported to it as a failed
    // creation.
    return finishCreate(node, texture != nullptr);
  }
  void draw(const AffineTransform& toWorld) override {
    // A bent ribbon: the strip's texture coordinates run across it as a trail's do.
    const Vec2 positions[] = {{0, 0}, {0, 16}, {16, 0}, {16, 16}, {28, 8}, {28, 24}};
    const Vec2 texCoords[] = {{0, 1}, {0, 0}, {0.5f, 1}, {0.5f, 0}, {1, 1}, {1, 0}};
    drawTexturedStrip(texture_, positions, texCoords, 6, {255, 0, 0, 128}, toWorld);
    const Vec2 dots[] = {{4, 32}, {12, 32}, {20, 32}};
    drawPoints(dots, 3, 4, {0, 255, 0, 255}, toWorld);
  }

 private:
  ImmediateNode() = default;
  Texture2D* texture_ = nullptr;  // kept alive by the test
};

class DrawPrimitivesTest : public testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be asked for here
    // before anything is opened.
    if (IsSkipped()) return;
    ASSERT_TRUE(open(kFrame, kFrame));
    // 4 × 4 pixels of four bytes, all 255: opaque white.
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    whiteTexture = Texture2D::createWithPixels(white.data(), 4, 4);
  }

  // Four points at scale 3 give a 12 × 12 square centred on the position: at x = 44 it covers 38
  // to 50.
  Sprite* whiteSprite(Color3B color, Vec2 position) {
    Sprite* sprite = Sprite::createWithTexture(whiteTexture, {0, 0, 4, 4});
    sprite->setScale(3);
    sprite->setColor(color);
    sprite->setPosition(position);
    return sprite;
  }

  Texture2D* whiteTexture = nullptr;
};

TEST_F(DrawPrimitivesTest, StripTakesTheUniformColourAndPointsTheirSize) {
  Scene* root = Scene::create();
  ImmediateNode* node = ImmediateNode::create(whiteTexture);
  node->setPosition(8, 8);
  root->addChild(node);
  const RgbaImage frame = drawFrame(root);

  // Half-opaque red over black.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 16, 16), {128, 0, 0, 255}));
  // In the node's space this is (22.5, 12.5), on the bent part, where the ribbon runs from about
  // 4.3 to 20.3 in height.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 30, 20), {128, 0, 0, 255}));
  // Same column at height 1.5, under the rising lower edge, so the background shows.
  EXPECT_EQ(pixelAtPoint(frame, 30, 9), (Color4B{0, 0, 0, 255}));
  // Dots of 4 × 4 around (12, 40), (20, 40), (28, 40).
  for (int x : {10, 13, 18, 21}) EXPECT_EQ(pixelAtPoint(frame, x, 40), (Color4B{0, 255, 0, 255}));
  // The first dot covers columns 10 to 13 and the second starts at 18; these lie just outside
  // them.
  for (int x : {9, 14, 17}) EXPECT_EQ(pixelAtPoint(frame, x, 40), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 2u);
  EXPECT_TRUE(testing::matchesReference(frame, "immediate-strip-and-points"));
}

TEST_F(DrawPrimitivesTest, AdditiveSpritesAddAndNormalOnesCoverByTheirAlpha) {
  Scene* root = Scene::create();
  root->addChild(ColorLayer::create({255, 0, 0, 255}, 32, 48));
  // Red covers columns 38 to 50 and green 44 to 56, so 40, 46 and 54 show red alone, both, and
  // green alone.
  Sprite* red = whiteSprite({255, 0, 0}, {44, 24});
  red->setBlendMode(BlendMode::Additive);
  red->setOpacity(128);
  Sprite* green = whiteSprite({0, 255, 0}, {50, 24});
  green->setBlendMode(BlendMode::Additive);
  root->addChild(red);
  root->addChild(green);
  Sprite* ghost = whiteSprite({255, 255, 255}, {16, 24});
  ghost->setOpacity(128);
  root->addChild(ghost);
  const RgbaImage frame = drawFrame(root);

  // Additive: half red, then full green on top of it.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 40, 24), {128, 0, 0, 255}));
  // The sum keeps the red at 128; normal blending would have let the opaque green replace it.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 46, 24), {128, 255, 0, 255}));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 54, 24), {0, 255, 0, 255}));
  // Normal: half-opaque white over red.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 16, 24), {255, 128, 128, 255}));
  // The colour layer and the three sprites take one call each, although the sprites share a
  // texture.
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 4u);
}

}  // namespace
}  // namespace roost
