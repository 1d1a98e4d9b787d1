#pragma once

#include "engine/node/ColorOpacity.h"
#include "engine/node/Node.h"

namespace roost {

// A node with its own colour (white) and opacity (255), the base of sprites,
// labels and colour layers. Colour and opacity apply to this node only, not to
// its children.
class ColorNode : public Node, public ColorOpacity {
 public:
  static ColorNode* create();

  Color3B getColor() const override { return color_; }
  void setColor(Color3B color) override { color_ = color; }
  uint8_t getOpacity() const override { return opacity_; }
  void setOpacity(uint8_t opacity) override { opacity_ = opacity; }

 protected:
  ColorNode() = default;

 private:
  Color3B color_{255, 255, 255};
  uint8_t opacity_ = 255;
};

}  // namespace roost
