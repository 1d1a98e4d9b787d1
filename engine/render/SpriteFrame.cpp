/*
 * Bundles a texture with the rectangle, rotation, offset and original size that describe one
 * picture in it. Both create functions and copy go through init, which alone sets the fields, so a
 * frame keeps its values once made and holds its texture until it is destroyed.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace roost {

SpriteFrame* SpriteFrame::create(Texture2D* texture, Rect rect) {
  return create(texture, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, Rect rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
  auto* frame = new SpriteFrame();
  return finishCreate(frame, frame->init(texture, rect, rotated, offset, originalSize));
}

bool SpriteFrame::init(Texture2D* texture, Rect rect, bool rotated, Vec2 offset,
                       Size originalSize) {
  if (!texture) {
    logWarning("SpriteFrame: no texture");
    return false;
  }
  assignRetained(texture_, texture);
  rect_ = rect;
  rotated_ = rotated;
  offset_ = offset;
  originalSize_ = originalSize;
  return true;
}

SpriteFrame* SpriteFrame::copy() const {
  auto* frame = new SpriteFrame();
  // The copy shares the texture; no pixels are duplicated.
  frame->init(texture_, rect_, rotated_, offset_, originalSize_);
  return frame;
}

SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->release();
}

}  // namespace roost
