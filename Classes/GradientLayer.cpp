/*
 * Stacks two child layers, a plain tint and above it a fixed shade, and lets later colour changes
 * reach the tint alone.
 */
#include "GradientLayer.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/GradientColorLayer.h"

GradientLayer* GradientLayer::create(roost::Color4B color) {
  auto* layer = new GradientLayer();
  return roost::finishCreate(layer, layer->init(color));
}

bool GradientLayer::init(roost::Color4B color) {
  if (!Layer::init()) return false;
  colorLayer_ = roost::ColorLayer::create(color);
  gradientLayer_ = roost::GradientColorLayer::create(kShadeTop, kShadeBottom);
  // setColor uses colorLayer_ without a test, so a missing layer has to end the set-up here.
  if (!colorLayer_ || !gradientLayer_) return false;
  addChild(colorLayer_);
  setColor(color);
  addChild(gradientLayer_);
  return true;
}

void GradientLayer::setColor(roost::Color4B color) {
  colorLayer_->setColor({color.r, color.g, color.b});
  colorLayer_->setOpacity(color.a);
}
