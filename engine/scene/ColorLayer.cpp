/*
 * Draws a rectangle of one colour over the layer's content size, rebuilding its corners from the
 * current colour, opacity and size at each draw, so that changes need no extra call.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace roost {

ColorLayer* ColorLayer::create(Color4B color) {
  return create(color, Director::current()->getWinSize().width,
                Director::current()->getWinSize().height);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
  auto* layer = new ColorLayer();
  return finishCreate(layer, layer->initWithColor(color, {width, height}));
}

bool ColorLayer::initWithColor(Color4B color, Size size) {
  if (!Layer::init()) return false;
  color_ = {color.r, color.g, color.b};
  opacity_ = color.a;
  setContentSize(size);
  return true;
}

void ColorLayer::draw(const AffineTransform& nodeToWorld) {
  Renderer* renderer = Renderer::current();
  // Without a renderer, as where nothing is drawn, this does nothing.
  if (!renderer || opacity_ == 0) return;
  const Size size = getContentSize();
  const Color4B color = getColor4B();
  // Strip order, not around the edge: corners 0, 1, 2 and 1, 2, 3 form two triangles that share a
  // diagonal and together fill the rectangle.
  const ColorVertex corners[] = {{{0, 0}, color},
                                 {{size.width, 0}, color},
                                 {{0, size.height}, color},
                                 {{size.width, size.height}, color}};
  renderer->drawColored(Primitive::TriangleStrip, corners, 4, nodeToWorld);
}

}  // namespace roost
