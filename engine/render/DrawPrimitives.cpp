/*
 * Draws through whichever renderer is current and does nothing when there is none. Textured strips
 * and points are passed straight on, while a rectangle outline is built here as triangles: two
 * rounded edges with equal point counts are joined into a ring, and two such rings go out in a
 * single draw call.
 */
#include "engine/render/DrawPrimitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"

namespace roost {

namespace {

// Six segments need seven points per corner, so an edge has 28 points and a ring 28 * 6 = 168
// vertices.
constexpr int kCornerSegments = 6;
constexpr float kQuarterTurn = 1.5707964f;

// The edge of `rect` with corners rounded by `radius`, moved outwards by `grow`
// (inwards when negative): the same number of points for any grow, so that
// two such edges pair up point by point.
std::vector<Vec2> roundedEdge(const Rect& rect, float radius, float grow) {
  // Limited to half the shorter side so that the corner centres cannot cross: in a 100 by 20
  // rectangle a radius of 30 becomes 10.
  const float r = std::clamp(radius, 0.0f, std::min(rect.size.width, rect.size.height) / 2);
  const Vec2 centres[] = {{rect.minX() + r, rect.minY() + r},
                          {rect.maxX() - r, rect.minY() + r},
                          {rect.maxX() - r, rect.maxY() - r},
                          {rect.minX() + r, rect.maxY() - r}};
  // Moving inwards stops at the corner centre: radius 4 with a grow of -6 gives 0, and the
  // corner's seven points coincide but still pair up with the other edge.
  const float reach = std::max(r + grow, 0.0f);
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0, at minX and minY, starts at half a turn, and each next corner a quarter turn
    // later, so the points run round the rectangle in one direction.
    const float start = kQuarterTurn * static_cast<float>(corner + 2);
    for (int step = 0; step <= kCornerSegments; ++step) {
      const float angle = start + kQuarterTurn * static_cast<float>(step) / kCornerSegments;
      points.push_back(centres[corner] + Vec2(std::cos(angle), std::sin(angle)) * reach);
    }
  }
  return points;
}

// The ring between the edges grown by `from` and by `to`, as triangles.
void addRing(std::vector<ColorVertex>& vertices, const Rect& rect, float radius, float from,
             float to, Color4B color) {
  const std::vector<Vec2> in = roundedEdge(rect, radius, from);
  const std::vector<Vec2> out = roundedEdge(rect, radius, to);
  for (size_t i = 0; i < in.size(); ++i) {
    // The modulo joins the last point to the first and closes the ring; each step adds two
    // triangles that share the diagonal from in[i] to out[j].
    const size_t j = (i + 1) % in.size();
    for (Vec2 point : {in[i], out[i], out[j], in[i], out[j], in[j]}) {
      vertices.push_back({point, color});
    }
  }
}

}  // namespace

void drawTexturedStrip(Texture2D* texture, const Vec2* positions, const Vec2* texCoords,
                       size_t count, Color4B color, const AffineTransform& toWorld,
                       BlendMode blend) {
  if (Renderer* renderer = Renderer::current()) {
    renderer->drawTexturedWithColor(Primitive::TriangleStrip, texture, positions, texCoords, count,
                                    color, toWorld, blend);
  }
}

void drawPoints(const Vec2* points, size_t count, float size, Color4B color,
                const AffineTransform& toWorld) {
  if (Renderer* renderer = Renderer::current()) {
    renderer->drawPoints(points, count, size, color, toWorld);
  }
}

void drawRectOutline(const Rect& rect, float radius, float width, Color4B color, float edge,
                     Color4B edgeColor, const AffineTransform& toWorld) {
  Renderer* renderer = Renderer::current();
  if (!renderer || width <= 0) return;
  std::vector<ColorVertex> vertices;
  // Goes first so that the main ring is drawn over its middle. With radius 5, width 2 and edge 1
  // it spans -1 to 3 and the main ring 0 to 2, which leaves a border of 1 on either side.
  addRing(vertices, rect, radius, -edge, width + edge, edgeColor);
  addRing(vertices, rect, radius, 0, width, color);
  renderer->drawColored(Primitive::Triangles, vertices.data(), vertices.size(), toWorld);
}

}  // namespace roost
