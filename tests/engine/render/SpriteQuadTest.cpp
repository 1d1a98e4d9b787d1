#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TestSheet.h"
#include "engine/render/SpriteQuad.h"

namespace roost {
namespace {

using testing::arrowPicture;
using testing::sheetTexture;

// The texel a texture coordinate falls in, nudged towards `inward` so that a
// corner's coordinate picks the texel just inside it.
Color4B sample(const RgbaImage& texture, Vec2 texCoord, Vec2 inward) {
  const float x = texCoord.x * texture.width + inward.x * 0.5f;
  const float y = texCoord.y * texture.height + inward.y * 0.5f;
  return texture.pixelAt(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

struct QuadCase {
  std::string name;
  Rect rect;
  bool rotated;
  bool flipX;
  bool flipY;
};

// Each corner of the drawn quad must show the matching corner pixel of the
// arrow, turned upright and mirrored as asked.
TEST(SpriteQuadTest, CornersShowTheUprightPictureWhateverItsStorage) {
  const RgbaImage texture = sheetTexture();
  const RgbaImage arrow = arrowPicture();
  const QuadCase cases[] = {
      {"upright", {0, 0, 8, 12}, false, false, false},
      {"turned", {12, 0, 8, 12}, true, false, false},
      {"upright flipped x", {0, 0, 8, 12}, false, true, false},
      {"turned flipped x", {12, 0, 8, 12}, true, true, false},
      {"turned flipped y", {12, 0, 8, 12}, true, false, true},
      {"turned flipped both", {12, 0, 8, 12}, true, true, true},
  };
  for (const QuadCase& c : cases) {
    SpriteQuadSource source;
    source.textureSize = {static_cast<float>(texture.width), static_cast<float>(texture.height)};
    source.rect = c.rect;
    source.rotated = c.rotated;
    source.flipX = c.flipX;
    source.flipY = c.flipY;
    source.origin = {3, 4};
    source.color = {10, 20, 30, 40};
    const TexturedQuad quad = makeSpriteQuad(source);

    // Corner of the upright picture (x from the left, y from the top) that
    // each quad corner shows, after mirroring.
    auto pictureCorner = [&](bool right, bool top) {
      bool pictureRight = right != c.flipX;
      bool pictureTop = top != c.flipY;
      return arrow.pixelAt(pictureRight ? arrow.width - 1 : 0, pictureTop ? 0 : arrow.height - 1);
    };
    struct Corner {
      const TexturedColorVertex& vertex;
      bool right;
      bool top;
      Vec2 position;
    };
    const Corner corners[] = {{quad.bottomLeft, false, false, {3, 4}},
                              {quad.bottomRight, true, false, {11, 4}},
                              {quad.topLeft, false, true, {3, 16}},
                              {quad.topRight, true, true, {11, 16}}};
    const Vec2 centre = (quad.bottomLeft.texCoord + quad.topRight.texCoord) / 2;
    for (const Corner& corner : corners) {
      const Vec2 inward = centre - corner.vertex.texCoord;
      const Vec2 direction(inward.x > 0 ? 1.0f : -1.0f, inward.y > 0 ? 1.0f : -1.0f);
      EXPECT_EQ(sample(texture, corner.vertex.texCoord, direction),
                pictureCorner(corner.right, corner.top))
          << c.name << " corner right=" << corner.right << " top=" << corner.top;
      EXPECT_EQ(corner.vertex.position, corner.position) << c.name;
      EXPECT_EQ(corner.vertex.color, (Color4B{10, 20, 30, 40})) << c.name;
    }
  }
}

TEST(SpriteQuadTest, TurnedRectangleCoversItsStoredExtent) {
  SpriteQuadSource source;
  source.textureSize = {40, 32};
  source.rect = {12, 0, 8, 12};
  source.rotated = true;
  const TexturedQuad quad = makeSpriteQuad(source);
  // Stored on its side: 12 texels across from x = 12, 8 down from the top.
  EXPECT_FLOAT_EQ(quad.bottomLeft.texCoord.x, 12.0f / 40);
  EXPECT_FLOAT_EQ(quad.topRight.texCoord.x, 24.0f / 40);
  EXPECT_FLOAT_EQ(quad.bottomLeft.texCoord.y, 0);
  EXPECT_FLOAT_EQ(quad.topRight.texCoord.y, 8.0f / 32);
  // The drawn quad keeps the upright size.
  EXPECT_EQ(quad.topRight.position, Vec2(8, 12));
}

TEST(SpriteQuadTest, TransformMovesCornersOnly) {
  SpriteQuadSource source;
  source.textureSize = {8, 8};
  source.rect = {0, 0, 8, 8};
  const TexturedQuad quad = makeSpriteQuad(source);
  const TexturedQuad moved = transformQuad(quad, AffineTransform::translation(5, -1));
  EXPECT_EQ(moved.topRight.position, Vec2(13, 7));
  EXPECT_EQ(moved.topRight.texCoord, quad.topRight.texCoord);
}

}  // namespace
}  // namespace roost
