#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/ColorOpacity.h"
#include "engine/node/Node.h"

namespace roost {
class Array;
class Sprite;
}  // namespace roost

// Darkens (or tints) the whole window except for chosen holes.
//
// Colour layers are rectangles only, so the window minus the holes is cut into
// non-overlapping rectangles and one colour layer covers each. A hole may also
// be shaped by a picture: its bounding box is cut out and a copy of the
// picture, tinted like the cover, is laid into it (a picture that is white and
// opaque around a clear shape leaves a hole of that shape).
//
// Use: `begin()`, any number of `scratchOff(...)`, `end()`. The cover is built
// only by `end()` and only rebuilt by another `begin()` … `end()`.
//
// Holes and covering rectangles are in world coordinates while the pieces are
// placed in the mask's own, and a picture copy takes the original's position as
// it is: the mask is meant to sit at the world origin, unscaled, in the same
// space as the pictures' parents.
//
// The mask draws nothing itself. Its colour and opacity (white, 255 at first)
// modulate the colour given at creation, and every piece shows the result, so
// fading or tinting the mask fades or tints the whole cover at once.
class MaskLayer : public roost::Node, public roost::ColorOpacity {
 public:
  // `color`'s alpha is the cover's opacity at full mask opacity.
  static MaskLayer* create(roost::Color4B color);
  ~MaskLayer() override;

  // The colour layers placed, one per covering rectangle (retained).
  virtual roost::Array* getColorLayerArray() const { return colorLayerArray_; }
  virtual void setColorLayerArray(roost::Array* array);
  // The tinted picture copies of shaped holes (retained).
  virtual roost::Array* getSpriteArray() const { return spriteArray_; }
  virtual void setSpriteArray(roost::Array* array);
  uint8_t getOpacity() const override { return opacity_; }
  // Every child with a colour and opacity takes the new modified opacity.
  void setOpacity(uint8_t opacity) override;
  roost::Color3B getColor() const override { return color_; }
  // Every child with a colour and opacity takes the new modified colour.
  void setColor(roost::Color3B color) override;
  // The cover's colours are never premultiplied by its opacity.
  virtual void setOpacityModifyRGB(bool /*modify*/) {}
  virtual bool isOpacityModifyRGB() const { return false; }

  // Removes the whole cover and forgets the holes collected so far.
  void begin();
  // A hole, in world coordinates.
  void scratchOff(const roost::Rect& rect);
  // A hole shaped by the sprite's picture: its bounding box in world
  // coordinates, filled with a tinted copy of the picture.
  void scratchOff(roost::Sprite* sprite);
  // Covers the window minus the holes collected since `begin()`.
  void end();
  // Covers the window minus `holes`, one colour layer per resulting rectangle.
  void scratchOff(const std::vector<roost::Rect>& holes);

  // A colour layer over `rect` (mask coordinates) in the modified colour.
  void addColorLayer(const roost::Rect& rect);
  // A tinted copy of the sprite as a child of the mask.
  void addSprite(roost::Sprite* sprite);
  // A copy of the sprite's picture at its position and scale (autoreleased).
  roost::Sprite* copySprite(roost::Sprite* sprite) const;
  void clearColorLayerArray();
  void clearSpriteArray();

  // The creation colour times the mask's colour (per channel, / 255, truncated).
  roost::Color3B getModifiedColor() const;
  // The creation alpha times the mask's opacity (/ 255, truncated).
  uint8_t getModifiedOpacity() const;

  // The holes collected since `begin()`.
  const std::vector<roost::Rect>& getScratchRects() const { return scratchRects_; }

 protected:
  MaskLayer() = default;
  bool initWithColor(roost::Color4B color);

 private:
  // Removes every node of the array from its parent, with clean-up, and empties it.
  static void removeAllFromParent(roost::Array* nodes);

  roost::Array* colorLayerArray_ = nullptr;
  roost::Array* spriteArray_ = nullptr;
  std::vector<roost::Rect> scratchRects_;
  roost::Color4B maskColor_;
  uint8_t opacity_ = 255;
  roost::Color3B color_{255, 255, 255};
};
