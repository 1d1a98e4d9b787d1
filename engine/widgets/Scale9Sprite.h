#pragma once

#include <array>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/node/ColorNode.h"
#include "engine/render/Vertex.h"

namespace roost {

class SpriteFrame;
class Texture2D;

// A picture stretched to any size without stretching its corners: a nine-slice
// panel or button.
//
// The cap insets are the centre slice, a rectangle in the picture's pixels
// measured from its top left corner (as a picture editor shows them). The
// corners outside it keep their size, the edges stretch along their length
// and the centre both ways. A size smaller than the two corners together
// shrinks the corners on that axis, in proportion, and leaves no centre.
//
// The content size is the size the picture is stretched to ("preferred
// size"), the picture's own size at first; the anchor is the centre. Colour
// and opacity tint the whole picture. All nine pieces go out as quads in one
// draw call. A frame's stored rectangle is used as it is (a trimmed frame's
// transparent margin is not restored); rotated frames are turned upright.
class Scale9Sprite : public ColorNode {
 public:
  static constexpr size_t kPieces = 9;

  // A zero-sized rectangle of insets takes the middle third on each axis;
  // insets reaching outside the picture are clamped into it, with a log line.
  // The picture file goes through the TextureCache; null, with a log line,
  // when it cannot be loaded or the frame does not exist.
  static Scale9Sprite* create(const std::string& file, Rect capInsets = {});
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name, Rect capInsets = {});
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, Rect capInsets = {});

  ~Scale9Sprite() override;

  void setPreferredSize(Size size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  // The picture's own size.
  Size getOriginalSize() const;
  Rect getCapInsets() const { return capInsets_; }
  void setCapInsets(Rect capInsets);
  // What the sprite shows: the whole picture or the frame.
  SpriteFrame* getSpriteFrame() const { return frame_; }
  Texture2D* getTexture() const;
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }
  BlendMode getBlendMode() const { return blendMode_; }

  // The nine pieces in content space, row by row from the bottom left, each
  // left to right.
  std::array<TexturedQuad, kPieces> quads() const;

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  Scale9Sprite();
  bool initWithSpriteFrame(SpriteFrame* frame, Rect capInsets);

 private:
  SpriteFrame* frame_ = nullptr;  // retained
  Rect capInsets_;
  BlendMode blendMode_ = BlendMode::Normal;
};

}  // namespace roost
