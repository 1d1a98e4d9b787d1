#include "engine/render/DrawPrimitives.h"

#include "engine/render/Renderer.h"

namespace roost {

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

}  // namespace roost
