#pragma once

#include <cstddef>

#include "engine/math/AffineTransform.h"
#include "engine/math/Geometry.h"
#include "engine/render/Vertex.h"

namespace roost {

class Texture2D;

// Immediate drawing from a node's `draw`, through the current renderer (nothing
// happens while there is none). Vertices are in the node's space; `toWorld` is
// the transform `draw` was given.

// One triangle strip on a texture, times one colour (the program's "u_color",
// opacity as its alpha): the finger trail.
void drawTexturedStrip(Texture2D* texture, const Vec2* positions, const Vec2* texCoords,
                       size_t count, Color4B color, const AffineTransform& toWorld,
                       BlendMode blend = BlendMode::Normal);

// Square points `size` design points wide, centred on the points: page dots.
void drawPoints(const Vec2* points, size_t count, float size, Color4B color,
                const AffineTransform& toWorld);

// A band `width` wide around the outside of `rect` (its corners rounded by
// `radius`) in `color`, with a rim `edge` wide of `edgeColor` along both of its
// sides: a focus ring that shows on light and dark pictures alike. One draw call.
void drawRectOutline(const Rect& rect, float radius, float width, Color4B color, float edge,
                     Color4B edgeColor, const AffineTransform& toWorld);

}  // namespace roost
