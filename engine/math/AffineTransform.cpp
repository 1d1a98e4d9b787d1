/*
 * Builds, combines, inverts and applies 2-D transforms without changing the operands. Rotation and
 * inversion compute in double and narrow to float at the end.
 */
#include "engine/math/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace roost {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

AffineTransform AffineTransform::rotation(float clockwiseDegrees) {
  const double radians = clockwiseDegrees * kPi / 180.0;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  // Clockwise with y up: (1, 0) turns towards (0, -1).
  return {cosine, -sine, sine, cosine, 0, 0};
}

// Order matters: scaling by 2 and then moving by 5 in x takes (1, 0) to (7, 0), while moving first
// takes it to (12, 0).
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
  return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
          c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

bool AffineTransform::isInvertible() const {
  return a * d - b * c != 0;
}

AffineTransform AffineTransform::inverted() const {
  // Widened before multiplying, since a double holds the product of two floats exactly.
  const double determinant = static_cast<double>(a) * d - static_cast<double>(b) * c;
  if (determinant == 0) return identity();
  const double inv = 1.0 / determinant;
  // For scale 2 and tx 5 the determinant is 4, giving scale 0.5 and tx -2.5, which takes x = 7
  // back to 1.
  return {static_cast<float>(d * inv),
          static_cast<float>(-b * inv),
          static_cast<float>(-c * inv),
          static_cast<float>(a * inv),
          static_cast<float>((c * static_cast<double>(ty) - d * static_cast<double>(tx)) * inv),
          static_cast<float>((b * static_cast<double>(tx) - a * static_cast<double>(ty)) * inv)};
}

Vec2 AffineTransform::apply(Vec2 p) const {
  return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Rect AffineTransform::apply(const Rect& rect) const {
  const Vec2 corners[] = {
      apply(Vec2(rect.minX(), rect.minY())), apply(Vec2(rect.maxX(), rect.minY())),
      apply(Vec2(rect.minX(), rect.maxY())), apply(Vec2(rect.maxX(), rect.maxY()))};
  // A rotation can make any corner the extreme one. Turning {0, 0, 2, 1} by 90 degrees gives about
  // {0, -2, 1, 2}.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace roost
