#pragma once

#include "engine/base/Object.h"
#include "engine/math/Geometry.h"

namespace roost {

class Texture2D;

// A picture cut from a texture: a frame of a sprite sheet, or a whole picture.
//
// The rectangle is in texture pixels with its origin at the top left of the
// texture (as sheets give it), and it has the frame's upright size even when
// the frame is stored turned 90° clockwise (then it covers height × width
// pixels of the texture). A trimmed frame has an untrimmed (original) size and
// the offset of its centre from the untrimmed centre, in points, y up.
class SpriteFrame : public Object {
 public:
  // The whole rectangle, upright and untrimmed.
  static SpriteFrame* create(Texture2D* texture, Rect rect);
  static SpriteFrame* create(Texture2D* texture, Rect rect, bool rotated, Vec2 offset,
                             Size originalSize);

  SpriteFrame* copy() const override;
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  Vec2 getOffset() const { return offset_; }
  Size getOriginalSize() const { return originalSize_; }

 protected:
  SpriteFrame() = default;

 private:
  bool init(Texture2D* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

  Texture2D* texture_ = nullptr;  // retained
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace roost
