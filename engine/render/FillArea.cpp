/*
 * Measures how much of a clip rectangle triangles cover, without drawing anything. Each triangle
 * is first settled by its bounding box where possible; otherwise it is cut by the four sides of
 * the rectangle in turn, every pass taking the previous pass's polygon, and the area of what
 * remains is summed. Quads are moved into the clip rectangle's space and measured as two
 * triangles.
 */
#include "engine/render/FillArea.h"

#include <cmath>

namespace roost {

namespace {

// A convex polygon clipped against one half-plane at a time (Sutherland and
// Hodgman); a triangle clipped by four edges has at most seven corners.
constexpr int kMaxCorners = 8;

// Corners are in order around the outline, which both the clipping and the area sum rely on.
struct Polygon {
  Vec2 corners[kMaxCorners];
  int count = 0;
};

// Keeps the part where `inside(p)` holds; `cross(p, q)` is where the edge meets p → q.
template <class Inside, class Cross>
Polygon clipped(const Polygon& polygon, Inside inside, Cross cross) {
  // An edge that enters adds its crossing and then the current corner, one that leaves adds the
  // crossing alone, so the order around the outline survives. An empty polygon skips the loop and
  // with it the modulo by zero.
  Polygon out;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 current = polygon.corners[i];
    const Vec2 previous = polygon.corners[(i + polygon.count - 1) % polygon.count];
    const bool currentIn = inside(current);
    if (currentIn != inside(previous) && out.count < kMaxCorners) {
      out.corners[out.count++] = cross(previous, current);
    }
    if (currentIn && out.count < kMaxCorners) out.corners[out.count++] = current;
  }
  return out;
}

// Called just for edges with one end on each side of x, so q.x - p.x is not zero. From (0, 0) to
// (10, 20) at x = 5, t is 0.5 and the result is (5, 10).
Vec2 atX(Vec2 p, Vec2 q, float x) {
  const float t = (x - p.x) / (q.x - p.x);
  return {x, p.y + (q.y - p.y) * t};
}

Vec2 atY(Vec2 p, Vec2 q, float y) {
  const float t = (y - p.y) / (q.y - p.y);
  return {p.x + (q.x - p.x) * t, y};
}

// The shoelace sum; its sign depends on the winding, hence the fabs. For (0, 0), (4, 0), (0, 3)
// the terms are 0, 12 and 0, giving 6.
float area(const Polygon& polygon) {
  float twice = 0;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 p = polygon.corners[i];
    const Vec2 q = polygon.corners[(i + 1) % polygon.count];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) / 2;
}

}  // namespace

float clippedTriangleArea(Vec2 a, Vec2 b, Vec2 c, const Rect& clip) {
  const float minX = clip.minX();
  const float maxX = clip.maxX();
  const float minY = clip.minY();
  const float maxY = clip.maxY();
  // Most triangles lie wholly inside or wholly outside.
  const float lowX = std::fmin(a.x, std::fmin(b.x, c.x));
  const float highX = std::fmax(a.x, std::fmax(b.x, c.x));
  const float lowY = std::fmin(a.y, std::fmin(b.y, c.y));
  const float highY = std::fmax(a.y, std::fmax(b.y, c.y));
  // Touching counts as outside: a shared edge or corner fills nothing.
  if (highX <= minX || lowX >= maxX || highY <= minY || lowY >= maxY) return 0;
  Polygon polygon;
  polygon.corners[0] = a;
  polygon.corners[1] = b;
  polygon.corners[2] = c;
  polygon.count = 3;
  if (lowX >= minX && highX <= maxX && lowY >= minY && highY <= maxY) return area(polygon);
  polygon = clipped(
      polygon, [minX](Vec2 p) { return p.x >= minX; },
      [minX](Vec2 p, Vec2 q) { return atX(p, q, minX); });
  polygon = clipped(
      polygon, [maxX](Vec2 p) { return p.x <= maxX; },
      [maxX](Vec2 p, Vec2 q) { return atX(p, q, maxX); });
  polygon = clipped(
      polygon, [minY](Vec2 p) { return p.y >= minY; },
      [minY](Vec2 p, Vec2 q) { return atY(p, q, minY); });
  polygon = clipped(
      polygon, [maxY](Vec2 p) { return p.y <= maxY; },
      [maxY](Vec2 p, Vec2 q) { return atY(p, q, maxY); });
  return polygon.count >= 3 ? area(polygon) : 0;
}

float clippedQuadsArea(const TexturedQuad* quads, size_t count, const AffineTransform& toWorld,
                       const Rect& clip) {
  float total = 0;
  for (size_t i = 0; i < count; ++i) {
    const TexturedQuad& quad = quads[i];
    // Both triangles share the diagonal from bottomRight to topLeft, so together they cover the
    // quad once.
    const Vec2 bottomLeft = toWorld.apply(quad.bottomLeft.position);
    const Vec2 bottomRight = toWorld.apply(quad.bottomRight.position);
    const Vec2 topLeft = toWorld.apply(quad.topLeft.position);
    const Vec2 topRight = toWorld.apply(quad.topRight.position);
    total += clippedTriangleArea(bottomLeft, bottomRight, topLeft, clip) +
             clippedTriangleArea(bottomRight, topRight, topLeft, clip);
  }
  return total;
}

}  // namespace roost
