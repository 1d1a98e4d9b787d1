#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Geometry.h"
#include "engine/render/Vertex.h"

namespace roost {

// What a sprite shows: a rectangle of a texture placed in the sprite's content.
struct SpriteQuadSource {
  Size textureSize;      // pixels
  Rect rect;             // texture pixels, origin top left, upright size (see SpriteFrame)
  bool rotated = false;  // stored turned 90° clockwise in the texture
  Vec2 origin;           // lower left corner of the shown rectangle in content space
  bool flipX = false;
  bool flipY = false;
  Color4B color;
};

// The quad in content space, with texture coordinates that turn a rotated
// rectangle upright and mirror it when flipped.
TexturedQuad makeSpriteQuad(const SpriteQuadSource& source);

// Maps each corner of a quad through a transform (texture coordinates and
// colours stay as they are).
TexturedQuad transformQuad(const TexturedQuad& quad, const AffineTransform& transform);

}  // namespace roost
