#include "engine/scene/GradientColorLayer.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace roost {

GradientColorLayer* GradientColorLayer::create(Color4B start, Color4B end, Vec2 along) {
  auto* layer = new GradientColorLayer();
  Size size = Director::current()->getWinSize();
  if (!layer->initWithColor(start, size)) return finishCreate(layer, false);
  layer->endColor_ = {end.r, end.g, end.b};
  layer->endOpacity_ = end.a;
  layer->along_ = along;
  return finishCreate(layer, true);
}

// Each corner takes the colour at its place along the direction: the corners
// are (±1, ±1) in the layer's own square, and the share of the end colour
// grows along `along`. Compressed, the extreme corners are exactly the start
// and end colours; otherwise the gradient spans the square's circumcircle, so a
// slanted gradient fades short of both ends.
GradientColorLayer::Corners GradientColorLayer::cornerColors() const {
  const float length = along_.length();
  const Vec2 direction = length > 0 ? along_ / length : Vec2(0, -1);
  const float span =
      compressed_ ? std::fabs(direction.x) + std::fabs(direction.y) : std::sqrt(2.0f);
  const Color3B start = getColor();
  const float startOpacity = getOpacity();
  auto at = [&](float x, float y) {
    const float t = 0.5f + 0.5f * (x * direction.x + y * direction.y) / span;
    auto mix = [t](float from, float to) { return colorByte(from + (to - from) * t); };
    return Color4B{mix(start.r, endColor_.r), mix(start.g, endColor_.g), mix(start.b, endColor_.b),
                   mix(startOpacity, endOpacity_)};
  };
  return {at(-1, -1), at(1, -1), at(-1, 1), at(1, 1)};
}

void GradientColorLayer::draw(const AffineTransform& nodeToWorld) {
  Renderer* renderer = Renderer::current();
  if (!renderer) return;
  const Size size = getContentSize();
  const Corners colors = cornerColors();
  const ColorVertex corners[] = {{{0, 0}, colors.bottomLeft},
                                 {{size.width, 0}, colors.bottomRight},
                                 {{0, size.height}, colors.topLeft},
                                 {{size.width, size.height}, colors.topRight}};
  renderer->drawColored(Primitive::TriangleStrip, corners, 4, nodeToWorld);
}

}  // namespace roost
