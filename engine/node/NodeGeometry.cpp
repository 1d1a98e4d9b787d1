/*
 * Builds one matrix per node from its position, anchor, scale and rotation, and derives the rest
 * from it: world matrices by chaining up the parent links, the opposite directions by inversion,
 * the bounding box by mapping the content rectangle. No matrix is stored, so every call reflects
 * the current properties.
 */
#include "engine/node/Node.h"

namespace roost {

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setScale(float scale) {
  // Goes through the virtual setters, so a subclass overriding either one also sees a uniform
  // scale.
  setScaleX(scale);
  setScaleY(scale);
}

// Content point p goes to: turn and scale about the anchor, then place the anchor
// at the position (or the lower left corner there when the anchor is ignored).
AffineTransform Node::nodeToParentTransform() const {
  const Vec2 anchor = getAnchorPointInPoints();
  // Anchor (0.5, 0.5) of a 100 × 40 node is (50, 20); ignored at position (10, 10), it lands on
  // (60, 30), which puts an unscaled, unturned corner back on (10, 10).
  const Vec2 placed = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
  return AffineTransform::translation(-anchor.x, -anchor.y)
      .concat(AffineTransform::scaling(scaleX_, scaleY_))
      .concat(AffineTransform::rotation(rotation_))
      .concat(AffineTransform::translation(placed.x, placed.y));
}

AffineTransform Node::parentToNodeTransform() const {
  return nodeToParentTransform().inverted();
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform transform = nodeToParentTransform();
  // The nearest parent comes first, because each step maps into the space the next ancestor's
  // matrix expects.
  for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    transform = transform.concat(ancestor->nodeToParentTransform());
  }
  return transform;
}

AffineTransform Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

}  // namespace roost
