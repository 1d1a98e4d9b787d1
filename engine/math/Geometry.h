/*
 * Small value types for positions, sizes, rectangles and colours, shared by the touch, transform
 * and node code. They start at zero apart from the alpha of `Color4B`, and most operations are
 * constexpr. A rectangle stores only its origin and size and derives its edges on each call, so
 * there is no second copy to keep in step.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace roost {

// Points and vectors in design space (origin lower left, y up).
struct Vec2 {
  float x = 0;
  float y = 0;

  // Spelled out because the constructor below would otherwise suppress the default one.
  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor must not be zero if the result is to be finite; it is not checked.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Exact, with no tolerance: values that differ only by rounding are unequal.
  constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
  // Component-wise product.
  constexpr Vec2 scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(Size o) const { return !(*this == o); }
};

// The hit tests rely on a width and height that are not negative; otherwise `maxX` falls below
// `minX` and `containsPoint` matches nothing.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float midY() const { return origin.y + size.height / 2; }
  // Edges included, as touch tests expect at a cell's border.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Tests for a gap and negates it. The comparisons are strict, so {0, 0, 10, 10} and {10, 0, 5,
  // 5} intersect along x = 10.
  constexpr bool intersects(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
  constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
  constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

// A colour channel or opacity from a computed value: rounded, then clamped to 0..255.
inline unsigned char colorByte(float value) {
  // Clamping before the cast prevents wrap-around: 300 gives 255 and -5 gives 0. Halves round away
  // from zero, so 127.5 gives 128. The bounds are long literals because `std::clamp` needs one
  // common type with `std::lround`.
  return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
}

// Colours as bytes, as the game stores and tints them.
struct Color3B {
  unsigned char r = 0;
  unsigned char g = 0;
  unsigned char b = 0;
  constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
  constexpr bool operator!=(Color3B o) const { return !(*this == o); }
};

struct Color4B {
  unsigned char r = 0;
  unsigned char g = 0;
  unsigned char b = 0;
  // Opaque by default, so a colour given only r, g and b is fully visible.
  unsigned char a = 255;
  constexpr bool operator==(Color4B o) const {
    return r == o.r && g == o.g && b == o.b && a == o.a;
  }
  constexpr bool operator!=(Color4B o) const { return !(*this == o); }
};

}  // namespace roost
