#pragma once

#include "engine/scene/Layer.h"

namespace roost {
class ColorLayer;
class GradientColorLayer;
}  // namespace roost

// The full-screen backdrop behind the pause and store screens: a tint of any
// colour with a fixed darkening towards the bottom on top of it.
class GradientLayer : public roost::Layer {
 public:
  static GradientLayer* create(roost::Color4B color);

  // The tint: red, green and blue of `color`, opacity of its alpha.
  void setColor(roost::Color4B color);

  roost::ColorLayer* getColorLayer() const { return colorLayer_; }
  roost::GradientColorLayer* getGradientLayer() const { return gradientLayer_; }

  // The darkening, from the top to the bottom of the screen.
  static constexpr roost::Color4B kShadeTop{0, 0, 0, 0};
  static constexpr roost::Color4B kShadeBottom{0, 0, 0, 100};

 protected:
  GradientLayer() = default;
  bool init(roost::Color4B color);

 private:
  // Children, kept by the tree.
  roost::ColorLayer* colorLayer_ = nullptr;
  roost::GradientColorLayer* gradientLayer_ = nullptr;
};
