#include "engine/render/SpriteQuad.h"

#include "engine/math/AffineTransform.h"

namespace roost {

TexturedQuad makeSpriteQuad(const SpriteQuadSource& s) {
  const float texW = s.textureSize.width > 0 ? s.textureSize.width : 1;
  const float texH = s.textureSize.height > 0 ? s.textureSize.height : 1;
  // The rectangle as stored: a rotated one lies on its side.
  const float storedW = s.rotated ? s.rect.size.height : s.rect.size.width;
  const float storedH = s.rotated ? s.rect.size.width : s.rect.size.height;
  const float left = s.rect.origin.x / texW;
  const float right = (s.rect.origin.x + storedW) / texW;
  const float top = s.rect.origin.y / texH;
  const float bottom = (s.rect.origin.y + storedH) / texH;

  // Corner (ux, uy) of the upright picture, 0 = left / bottom, 1 = right / top.
  // Turning the picture 90° clockwise puts its top row in the stored right
  // column and its left column in the stored top row.
  auto texCoord = [&](int ux, int uy) {
    if (s.flipX) ux = 1 - ux;
    if (s.flipY) uy = 1 - uy;
    if (s.rotated) return Vec2(uy ? right : left, ux ? bottom : top);
    return Vec2(ux ? right : left, uy ? top : bottom);
  };
  const float w = s.rect.size.width;
  const float h = s.rect.size.height;
  const Vec2 o = s.origin;
  TexturedQuad quad;
  quad.bottomLeft = {o, s.color, texCoord(0, 0)};
  quad.bottomRight = {{o.x + w, o.y}, s.color, texCoord(1, 0)};
  quad.topLeft = {{o.x, o.y + h}, s.color, texCoord(0, 1)};
  quad.topRight = {{o.x + w, o.y + h}, s.color, texCoord(1, 1)};
  return quad;
}

TexturedQuad transformQuad(const TexturedQuad& quad, const AffineTransform& transform) {
  TexturedQuad out = quad;
  out.bottomLeft.position = transform.apply(quad.bottomLeft.position);
  out.bottomRight.position = transform.apply(quad.bottomRight.position);
  out.topLeft.position = transform.apply(quad.topLeft.position);
  out.topRight.position = transform.apply(quad.topRight.position);
  return out;
}

}  // namespace roost
