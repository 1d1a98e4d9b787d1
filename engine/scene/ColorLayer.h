#pragma once

#include "engine/node/ColorOpacity.h"
#include "engine/scene/Layer.h"

namespace roost {

// A layer filled with one colour and opacity (a backdrop, a curtain). It is as
// large as the design area unless a size is given.
class ColorLayer : public Layer, public ColorOpacity {
 public:
  static ColorLayer* create(Color4B color);
  static ColorLayer* create(Color4B color, float width, float height);

  Color3B getColor() const override { return color_; }
  void setColor(Color3B color) override { color_ = color; }
  uint8_t getOpacity() const override { return opacity_; }
  void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
  Color4B getColor4B() const { return {color_.r, color_.g, color_.b, opacity_}; }

  // A rectangle of the content size in the colour; nothing when fully transparent.
  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  ColorLayer() = default;
  bool initWithColor(Color4B color, Size size);

 private:
  Color3B color_{255, 255, 255};
  uint8_t opacity_ = 255;
};

}  // namespace roost
