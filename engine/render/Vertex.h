#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/math/Geometry.h"

namespace roost {

// How drawn colours meet what is already there. Every texture holds
// premultiplied colours and the programs premultiply vertex and uniform colours
// themselves, so callers always pass plain (straight) colours and opacities:
//  - Normal: source over destination, (1, 1 - source alpha);
//  - Additive: source added to destination, (1, 1); with premultiplied source
//    colours this is the usual "alpha times colour, added" glow.
enum class BlendMode { Normal, Additive };

// How a run of vertices is joined into triangles.
enum class Primitive { Triangles, TriangleStrip, TriangleFan };

// A vertex with a colour (straight alpha). Colours are bytes, as nodes keep them.
struct ColorVertex {
  Vec2 position;
  Color4B color;
};

// A vertex with a colour and a texture coordinate (0..1, origin at the top left
// of the picture, v growing downwards, as the picture's rows are stored).
struct TexturedColorVertex {
  Vec2 position;
  Color4B color;
  Vec2 texCoord;
};

// The four corners of a textured rectangle (or any quadrilateral). Drawn as the
// two triangles (bottomLeft, bottomRight, topLeft) and (bottomRight, topRight, topLeft).
struct TexturedQuad {
  TexturedColorVertex bottomLeft;
  TexturedColorVertex bottomRight;
  TexturedColorVertex topLeft;
  TexturedColorVertex topRight;
};

// The layouts above go to the GPU as they are.
static_assert(sizeof(ColorVertex) == 12 && std::is_standard_layout_v<ColorVertex>);
static_assert(sizeof(TexturedColorVertex) == 20 && std::is_standard_layout_v<TexturedColorVertex>);
static_assert(sizeof(TexturedQuad) == 4 * sizeof(TexturedColorVertex));

}  // namespace roost
