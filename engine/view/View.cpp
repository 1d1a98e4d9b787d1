/*
 * Keeps one scale and one offset, recomputed whenever either size is set, so the two setters may
 * come in any order and the conversions stay each other's inverse.
 */
#include "engine/view/View.h"

#include <algorithm>

namespace roost {

void View::setFrameSize(Size pixels) {
  frame_ = pixels;
  update();
}

void View::setDesignResolutionSize(Size design, ResolutionPolicy /*policy*/) {
  design_ = design;
  update();
}

void View::update() {
  // Until both sizes are usable the scale stays 1, which keeps `frameToDesign` from dividing by
  // zero.
  if (!hasDesignResolution() || frame_.width <= 0 || frame_.height <= 0) {
    scale_ = 1;
    offset_ = {};
    return;
  }
  // A 1000 × 600 frame with a 400 × 300 design gives min(2.5, 2) = 2 and offset (100, 0).
  scale_ = std::min(frame_.width / design_.width, frame_.height / design_.height);
  offset_ = {(frame_.width - design_.width * scale_) / 2,
             (frame_.height - design_.height * scale_) / 2};
}

Rect View::getViewportRect() const {
  Size shown = hasDesignResolution() ? design_ : frame_;
  return {offset_.x, offset_.y, shown.width * scale_, shown.height * scale_};
}

Vec2 View::frameToDesign(Vec2 framePoint) const {
  float yUp = frame_.height - framePoint.y;
  return {(framePoint.x - offset_.x) / scale_, (yUp - offset_.y) / scale_};
}

Vec2 View::designToFrame(Vec2 designPoint) const {
  float yUp = designPoint.y * scale_ + offset_.y;
  return {designPoint.x * scale_ + offset_.x, frame_.height - yUp};
}

}  // namespace roost
