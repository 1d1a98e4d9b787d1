#include "engine/scene/ColorLayer.h"

#include "engine/scene/Director.h"

namespace roost {

ColorLayer* ColorLayer::create(Color4B color) {
  return create(color, Director::getInstance()->getWinSize().width,
                Director::getInstance()->getWinSize().height);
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

}  // namespace roost
