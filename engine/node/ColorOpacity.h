#pragma once

#include <cstdint>

#include "engine/math/Geometry.h"

namespace roost {

// A node with a colour and an opacity (sprites, labels, colour layers). Fade and
// tint actions act on targets that implement it and leave other nodes alone.
class ColorOpacity {
 public:
  virtual ~ColorOpacity() = default;
  virtual Color3B getColor() const = 0;
  virtual void setColor(Color3B color) = 0;
  virtual uint8_t getOpacity() const = 0;
  virtual void setOpacity(uint8_t opacity) = 0;
};

}  // namespace roost
