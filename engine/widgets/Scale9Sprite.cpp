/*
 * Draws a picture as a grid of three by three quads so that its corners keep their size while the
 * rest stretches. Creation ends in initWithSpriteFrame, which retains the frame, sets the cap
 * insets and starts with the picture's own size. On each draw, quads cuts both the picture and the
 * content rectangle along the insets and pairs the pieces, so changes of size, insets or colour
 * show without any cached geometry to renew.
 */
#include "engine/widgets/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace roost {

namespace {

// Where the two cuts of one axis fall in content space, [0, a, b, length],
// when the pieces at the two ends are `nearEnd` and `farEnd` long in the picture.
std::array<float, 4> contentCuts(float length, float nearEnd, float farEnd) {
  const float ends = nearEnd + farEnd;
  // With ends of 20 and 30, a length of 100 gives the cuts 0, 20, 70, 100.
  if (length >= ends) return {0, nearEnd, length - farEnd, length};
  // Too short for both ends: they share the length in proportion and the two cuts coincide. Ends
  // of 20 and 30 in a length of 25 shrink by 0.5 to 10 and 15, giving 0, 10, 10, 25.
  const float shrink = ends > 0 ? length / ends : 0;
  return {0, nearEnd * shrink, nearEnd * shrink, length};
}

}  // namespace

Scale9Sprite::Scale9Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

Scale9Sprite::~Scale9Sprite() {
  // Gives back the reference that assignRetained took.
  if (frame_) frame_->release();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, Rect capInsets) {
  Texture2D* texture = TextureCache::current().addImage(file);
  if (!texture) {
    logWarning("Scale9Sprite: no picture %s", file.c_str());
    return nullptr;
  }
  const Size size = texture->getContentSize();
  return createWithSpriteFrame(SpriteFrame::create(texture, {0, 0, size.width, size.height}),
                               capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, Rect capInsets) {
  SpriteFrame* frame = SpriteFrameCache::current().spriteFrameByName(name);
  if (!frame) {
    logWarning("Scale9Sprite: no frame %s", name.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, Rect capInsets) {
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrame(frame, capInsets));
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, Rect capInsets) {
  if (!frame || !frame->getTexture()) {
    logWarning("Scale9Sprite: no frame given");
    return false;
  }
  // The frame has to be set first: both the insets and the content size below are worked out from
  // its rectangle.
  assignRetained(frame_, frame);
  setCapInsets(capInsets);
  setContentSize(getOriginalSize());
  return true;
}

Size Scale9Sprite::getOriginalSize() const {
  return frame_ ? frame_->getRect().size : Size();
}

Texture2D* Scale9Sprite::getTexture() const {
  return frame_ ? frame_->getTexture() : nullptr;
}

void Scale9Sprite::setCapInsets(Rect capInsets) {
  const Size whole = getOriginalSize();
  // Only a rectangle that also starts at the origin means "use the default". An empty one
  // elsewhere, such as {10, 10, 0, 0}, is a real choice: it cuts the picture at that point and has
  // no centre slice.
  if (capInsets.size.width <= 0 && capInsets.size.height <= 0 && capInsets.origin == Vec2()) {
    capInsets_ = {whole.width / 3, whole.height / 3, whole.width / 3, whole.height / 3};
    return;
  }
  const float left = std::clamp(capInsets.minX(), 0.0f, whole.width);
  const float top = std::clamp(capInsets.minY(), 0.0f, whole.height);
  // Clamping the far edges no lower than the near ones keeps the slice from getting a negative
  // size. In a picture 60 wide, insets from x 50 with width 30 end at 60 instead of 80, so the
  // width becomes 10.
  const float right = std::clamp(capInsets.maxX(), left, whole.width);
  const float bottom = std::clamp(capInsets.maxY(), top, whole.height);
  capInsets_ = {left, top, right - left, bottom - top};
  if (capInsets_ != capInsets) {
    logWarning("Scale9Sprite: cap insets {{%g,%g},{%g,%g}} clamped into the picture of %g x %g",
               capInsets.minX(), capInsets.minY(), capInsets.size.width, capInsets.size.height,
               whole.width, whole.height);
  }
}

std::array<TexturedQuad, Scale9Sprite::kPieces> Scale9Sprite::quads() const {
  std::array<TexturedQuad, kPieces> pieces{};
  if (!frame_) return pieces;
  const Size whole = getOriginalSize();
  const Size size = getContentSize();
  const Rect& insets = capInsets_;
  // Content cuts run left to right and bottom to top; picture cuts left to
  // right and top to bottom.
  const std::array<float, 4> xs =
      contentCuts(size.width, insets.minX(), whole.width - insets.maxX());
  // Content y runs up while the insets are measured down from the top, so the bottom piece comes
  // first. For a picture 60 high with insets from 10 to 40, the bottom end is 20 and the top end
  // 10.
  const std::array<float, 4> ys =
      contentCuts(size.height, whole.height - insets.maxY(), insets.minY());
  const float pictureXs[4] = {0, insets.minX(), insets.maxX(), whole.width};
  // Listed from the bottom up to match ys, so that one row index serves both: in the same example
  // 60, 40, 10, 0.
  const float pictureYs[4] = {whole.height, insets.maxY(), insets.minY(), 0};

  const Rect& frameRect = frame_->getRect();
  const bool rotated = frame_->isRotated();
  const Color3B color = getColor();
  SpriteQuadSource source;
  source.textureSize = frame_->getTexture()->getContentSize();
  source.rotated = rotated;
  source.color = {color.r, color.g, color.b, getOpacity()};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // The piece in the upright picture, from its top left corner.
      const float x = pictureXs[column];
      const float width = pictureXs[column + 1] - x;
      // The values fall as the row rises, so a piece's top is the next entry. Row 0 of the example
      // runs from y 40 with height 20. In a rotated frame that row starts at 60 - 40 - 20 = 0, the
      // left column of the stored rectangle.
      const float y = pictureYs[row + 1];
      const float height = pictureYs[row] - y;
      // Stored turned 90° clockwise, the picture's top row is the stored
      // rectangle's right column.
      source.rect = rotated ? Rect(frameRect.minX() + whole.height - y - height,
                                   frameRect.minY() + x, width, height)
                            : Rect(frameRect.minX() + x, frameRect.minY() + y, width, height);
      // Only the texture coordinates and colour of this quad are kept; its positions are replaced
      // below, as they have to follow the stretched size.
      TexturedQuad quad = makeSpriteQuad(source);
      const float left = xs[column];
      const float right = xs[column + 1];
      const float bottom = ys[row];
      const float top = ys[row + 1];
      // Neighbouring pieces take their shared edge from the same entry of xs or ys, so they meet
      // exactly, with no gap or overlap.
      quad.bottomLeft.position = {left, bottom};
      quad.bottomRight.position = {right, bottom};
      quad.topLeft.position = {left, top};
      quad.topRight.position = {right, top};
      // Row 1, column 2 lands at index 5, the right edge piece.
      pieces[row * 3 + column] = quad;
    }
  }
  return pieces;
}

void Scale9Sprite::draw(const AffineTransform& nodeToWorld) {
  Renderer* renderer = Renderer::current();
  if (!renderer || !frame_) return;
  const std::array<TexturedQuad, kPieces> pieces = quads();
  // All nine go out even when some have collapsed to zero width or height; those simply cover no
  // pixels.
  renderer->drawTexturedQuads(frame_->getTexture(), pieces.data(), pieces.size(), nodeToWorld,
                              blendMode_);
}

}  // namespace roost
