/*
 * Draws a ring round the frame's own content or round a followed node. The followed node's box is
 * worked out afresh from its current transform at each draw, so nothing has to be told when it
 * moves.
 */
#include "engine/widgets/FocusFrame.h"

#include "engine/render/DrawPrimitives.h"

namespace roost {

FocusFrame* FocusFrame::create() {
  return finishCreate(new FocusFrame(), true);
}

void FocusFrame::follow(Node* target) {
  followed_ = target;
}

bool FocusFrame::surroundedRect(Rect* rect) const {
  if (!followed_) {
    const Size size = getContentSize();
    *rect = nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
    return true;
  }
  // On this path `*rect` is left unwritten, so callers must check the answer before using it.
  if (!followed_->isRunning()) return false;
  const Size size = followed_->getContentSize();
  const Rect box = followed_->nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
  *rect = Rect(box.minX() - kMargin, box.minY() - kMargin, box.size.width + 2 * kMargin,
               box.size.height + 2 * kMargin);
  return true;
}

void FocusFrame::draw(const AffineTransform& nodeToWorld) {
  if (!isShown()) return;
  if (!followed_) {
    const Size size = getContentSize();
    drawRectOutline(Rect(0, 0, size.width, size.height), cornerRadius_, kBandWidth, kBandColor,
                    kEdgeWidth, kEdgeColor, nodeToWorld);
    return;
  }
  Rect box;
  if (!surroundedRect(&box)) return;
  // The box is already in design space, so the identity is passed; `nodeToWorld` would shift it by
  // the frame's own place.
  drawRectOutline(box, cornerRadius_, kBandWidth, kBandColor, kEdgeWidth, kEdgeColor,
                  AffineTransform::identity());
}

}  // namespace roost
