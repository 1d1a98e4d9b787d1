/*
 * Builds a window-sized layer from two colours and a direction: the start colour goes through base
 * initialisation, and the end values are stored once that succeeds.
 */
#include "engine/scene/GradientLayer.h"

#include "engine/scene/Director.h"

namespace roost {

GradientLayer* GradientLayer::create(Color4B start, Color4B end, Vec2 along) {
  auto* layer = new GradientLayer();
  Size size = Director::getInstance()->getWinSize();
  if (!layer->initWithColor(start, size)) return finishCreate(layer, false);
  layer->endColor_ = {end.r, end.g, end.b};
  layer->endOpacity_ = end.a;
  layer->along_ = along;
  return finishCreate(layer, true);
}

}  // namespace roost
