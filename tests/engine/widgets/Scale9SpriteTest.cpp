#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/widgets/Scale9Sprite.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

// Corners of a quad as {left, bottom, right, top} in content space.
struct Box {
  float left, bottom, right, top;
  bool operator==(const Box& o) const {
    return left == o.left && bottom == o.bottom && right == o.right && top == o.top;
  }
};

Box boxOf(const TexturedQuad& quad) {
  return {quad.bottomLeft.position.x, quad.bottomLeft.position.y, quad.topRight.position.x,
          quad.topRight.position.y};
}

// Texture coordinates of a quad's top left and bottom right corners, in texture pixels.
Box texelsOf(const TexturedQuad& quad, Size texture) {
  return {quad.topLeft.texCoord.x * texture.width, quad.topLeft.texCoord.y * texture.height,
          quad.bottomRight.texCoord.x * texture.width,
          quad.bottomRight.texCoord.y * texture.height};
}

class Scale9SpriteTest : public testing::EngineTest {
 protected:
  // A 38 × 38 picture, as the rounded rectangle is, on a larger texture.
  Scale9Sprite* panel(Rect insets, bool rotated = false) {
    const std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    Texture2D* texture = Texture2D::createWithPixels(pixels.data(), 64, 64);
    SpriteFrame* frame = SpriteFrame::create(texture, {4, 8, 38, 38}, rotated, {}, {38, 38});
    return Scale9Sprite::createWithSpriteFrame(frame, insets);
  }
  static constexpr Size kTexture{64, 64};
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeEdgesAndCentreStretch) {
  Scale9Sprite* sprite = panel({15, 15, 8, 8});
  EXPECT_EQ(sprite->getContentSize(), Size(38, 38));
  sprite->setPreferredSize({100, 60});
  EXPECT_EQ(sprite->getContentSize(), Size(100, 60));
  const auto quads = sprite->quads();
  // Rows from the bottom, columns from the left; the picture's bottom and
  // right pieces are 38 - 23 = 15 wide.
  const float xs[] = {0, 15, 85, 100};
  const float ys[] = {0, 15, 45, 60};
  const float pictureXs[] = {4, 19, 27, 42};  // texture pixels, left to right
  const float pictureYs[] = {46, 31, 23, 8};  // texture pixels, bottom to top
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      SCOPED_TRACE(::testing::Message() << "row " << row << ", column " << column);
      const TexturedQuad& quad = quads[row * 3 + column];
      EXPECT_EQ(boxOf(quad), (Box{xs[column], ys[row], xs[column + 1], ys[row + 1]}));
      EXPECT_EQ(texelsOf(quad, kTexture), (Box{pictureXs[column], pictureYs[row + 1],
                                               pictureXs[column + 1], pictureYs[row]}));
    }
  }
}

TEST_F(Scale9SpriteTest, ASizeBelowTheCornersShrinksThemAndLeavesNoCentre) {
  Scale9Sprite* sprite = panel({15, 15, 8, 8});
  sprite->setPreferredSize({15, 90});
  const auto quads = sprite->quads();
  EXPECT_EQ(boxOf(quads[0]), (Box{0, 0, 7.5f, 15}));
  EXPECT_EQ(boxOf(quads[1]), (Box{7.5f, 0, 7.5f, 15}));
  EXPECT_EQ(boxOf(quads[2]), (Box{7.5f, 0, 15, 15}));
  EXPECT_EQ(boxOf(quads[8]), (Box{7.5f, 75, 15, 90}));
}

TEST_F(Scale9SpriteTest, ColourAndOpacityTintEveryPiece) {
  Scale9Sprite* sprite = panel({15, 15, 8, 8});
  sprite->setColor({10, 20, 30});
  sprite->setOpacity(40);
  for (const TexturedQuad& quad : sprite->quads()) {
    for (const TexturedColorVertex& corner :
         {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight}) {
      EXPECT_EQ(corner.color, (Color4B{10, 20, 30, 40}));
    }
  }
}

TEST_F(Scale9SpriteTest, ARotatedFrameIsCutUpright) {
  // Stored turned clockwise, the 38 × 38 picture's top left corner piece lies
  // at the stored rectangle's top right.
  Scale9Sprite* sprite = panel({15, 15, 8, 8}, true);
  const TexturedQuad topLeft = sprite->quads()[6];
  const Vec2 texel(topLeft.topLeft.texCoord.x * kTexture.width,
                   topLeft.topLeft.texCoord.y * kTexture.height);
  EXPECT_EQ(texel, Vec2(42, 8));  // the picture's top left corner is the stored top right
  const Vec2 inner(topLeft.bottomRight.texCoord.x * kTexture.width,
                   topLeft.bottomRight.texCoord.y * kTexture.height);
  EXPECT_EQ(inner, Vec2(27, 23));
}

TEST_F(Scale9SpriteTest, InsetsDefaultToTheMiddleThirdAndAreClampedIntoThePicture) {
  EXPECT_EQ(panel({})->getCapInsets(), Rect(38.0f / 3, 38.0f / 3, 38.0f / 3, 38.0f / 3));
  EXPECT_TRUE(reports.logLines().empty());
  EXPECT_EQ(panel({30, -4, 20, 10})->getCapInsets(), Rect(30, 0, 8, 6));
  EXPECT_EQ(reports.logLines().size(), 1u);
}

TEST_F(Scale9SpriteTest, MissingPicturesAndFramesGiveNull) {
  EXPECT_EQ(Scale9Sprite::create("Images/no-such-picture.png", {1, 1, 1, 1}), nullptr);
  EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no-such-frame.png", {1, 1, 1, 1}), nullptr);
  EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_FALSE(reports.logLines().empty());
}

}  // namespace
}  // namespace roost
