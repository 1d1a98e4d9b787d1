#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace roost {

// A focus ring: a light band with a dark rim on both sides, so that it shows
// on light and dark pictures alike. It surrounds its own content rectangle or,
// while it follows a node, that node's box on screen, kept up from frame to
// frame as the node moves or bounces; a followed node that has left the scene
// gets no ring.
class FocusFrame : public Node {
 public:
  static constexpr float kBandWidth = 4;
  static constexpr float kEdgeWidth = 1.5f;
  // Between a followed node's box and the ring.
  static constexpr float kMargin = 2;
  static constexpr Color4B kBandColor{255, 255, 255, 255};
  static constexpr Color4B kEdgeColor{40, 28, 20, 220};

  static FocusFrame* create();

  // How round the ring's inner corners are.
  void setCornerRadius(float radius) { cornerRadius_ = radius; }
  float getCornerRadius() const { return cornerRadius_; }

  // The ring is drawn only while `condition` answers true (always without one).
  void setShownWhile(std::function<bool()> condition) { shownWhile_ = std::move(condition); }
  bool isShown() const { return !shownWhile_ || shownWhile_(); }

  // Retained while followed; null goes back to the frame's own content.
  void follow(Node* target);
  Node* getFollowed() const { return followed_.get(); }
  // The rectangle the ring surrounds, in design space (a followed node's box
  // with the margin), or nothing.
  bool surroundedRect(Rect* rect) const;

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  FocusFrame() = default;

 private:
  RefPtr<Node> followed_;
  float cornerRadius_ = 8;
  std::function<bool()> shownWhile_;
};

}  // namespace roost
