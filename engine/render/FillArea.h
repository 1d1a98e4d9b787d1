#pragma once

#include <cstddef>

#include "engine/math/AffineTransform.h"
#include "engine/math/Geometry.h"
#include "engine/render/Vertex.h"

namespace roost {

// Area of the part of triangle (a, b, c) inside `clip`, whichever way it winds.
// This is what a rasteriser fills for it (and shades, and blends), whatever the
// texture shows there: a transparent pixel costs as much as an opaque one.
float clippedTriangleArea(Vec2 a, Vec2 b, Vec2 c, const Rect& clip);

// Sums the clipped areas of the triangles that `count` positions make as
// `primitive` joins them, each position first taken through `toWorld`.
// Triangles that overlap count once each: the sum over a frame, divided by the
// frame's area, is its overdraw.
template <class PositionAt>
float clippedArea(Primitive primitive, size_t count, PositionAt positionAt,
                  const AffineTransform& toWorld, const Rect& clip) {
  float area = 0;
  auto at = [&](size_t i) { return toWorld.apply(positionAt(i)); };
  switch (primitive) {
    case Primitive::Triangles:
      for (size_t i = 0; i + 2 < count; i += 3) {
        area += clippedTriangleArea(at(i), at(i + 1), at(i + 2), clip);
      }
      break;
    case Primitive::TriangleStrip:
      for (size_t i = 0; i + 2 < count; ++i) {
        area += clippedTriangleArea(at(i), at(i + 1), at(i + 2), clip);
      }
      break;
    case Primitive::TriangleFan:
      if (count < 3) break;
      for (size_t i = 1; i + 1 < count; ++i) {
        area += clippedTriangleArea(at(0), at(i), at(i + 1), clip);
      }
      break;
  }
  return area;
}

// The clipped area of quads drawn as TexturedQuad lays out its two triangles.
float clippedQuadsArea(const TexturedQuad* quads, size_t count, const AffineTransform& toWorld,
                       const Rect& clip);

}  // namespace roost
