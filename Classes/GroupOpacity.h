#pragma once

#include "engine/node/ColorOpacity.h"

// The colour and opacity of a node that fades as a group (a panel and what it
// holds): the opacity is kept and passed on to each child that has one (through
// children without one, such as a menu, to theirs), so fade actions on the node
// fade what it shows; the colour is only kept and answered. For classes that
// are also an engine node.
class GroupOpacity : public roost::ColorOpacity {
 public:
  roost::Color3B getColor() const override { return color_; }
  void setColor(roost::Color3B color) override { color_ = color; }
  uint8_t getOpacity() const override { return opacity_; }
  void setOpacity(uint8_t opacity) override;
  virtual void setOpacityModifyRGB(bool /*modify*/) {}
  virtual bool isOpacityModifyRGB() const { return false; }

 private:
  uint8_t opacity_ = 255;
  roost::Color3B color_{255, 255, 255};
};
