#pragma once

#include "engine/math/Geometry.h"

namespace roost {

// A 2-D affine transform. A point (x, y) maps to
//   (a * x + c * y + tx, b * x + d * y + ty).
// Rotation angles are in degrees, clockwise on screen (y grows upwards), which is
// how nodes turn.
struct AffineTransform {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static AffineTransform rotation(float clockwiseDegrees);

  // `first.concat(then)` maps a point through `first`, then through `then`.
  AffineTransform concat(const AffineTransform& then) const;
  // A singular transform (a zero scale, say) has no inverse; it answers identity.
  AffineTransform inverted() const;
  bool isInvertible() const;

  Vec2 apply(Vec2 point) const;
  // Bounding box of the four transformed corners.
  Rect apply(const Rect& rect) const;

  constexpr bool operator==(const AffineTransform& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
  }
  constexpr bool operator!=(const AffineTransform& o) const { return !(*this == o); }
};

}  // namespace roost
