#pragma once

#include <vector>

#include "engine/actions/PercentageTarget.h"
#include "engine/base/RefPtr.h"
#include "engine/node/ColorOpacity.h"
#include "engine/node/Node.h"
#include "engine/render/Vertex.h"

namespace roost {

class Sprite;

// A radial progress display: the picture of a sprite shown as a pie slice of
// its rectangle, from 12 o'clock clockwise (counter-clockwise in the reverse
// direction) through `percentage` of the full turn, about the content's centre.
//
// The sprite is kept, not added as a child: the timer draws its texture and
// rectangle (flips and rotated frames included) with its colour, opacity and
// blending, and the sprite's own position, scale and visibility play no part.
// The timer's content size is the sprite's, its anchor the centre. Colour and
// opacity set on the timer go to the sprite, so fades and tints work on it.
//
// The percentage runs from 0 (nothing shown) to 100 (the whole picture);
// values outside are clamped. ProgressFromTo drives it.
class ProgressTimer : public Node, public ColorOpacity, public PercentageTarget {
 public:
  // Null, with a log line, without a sprite.
  static ProgressTimer* create(Sprite* sprite);

  Sprite* getSprite() const { return sprite_.get(); }
  // Takes the sprite's content size; null is refused with a log line.
  void setSprite(Sprite* sprite);

  float getPercentage() const override { return percentage_; }
  void setPercentage(float percentage) override;
  bool isReverseDirection() const { return reverse_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }

  Color3B getColor() const override;
  void setColor(Color3B color) override;
  uint8_t getOpacity() const override;
  void setOpacity(uint8_t opacity) override;

  // The fan drawn, in content space: the centre, then the boundary from
  // 12 o'clock round to the end of the slice. Empty at 0 %.
  std::vector<TexturedColorVertex> fanVertices() const;

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  ProgressTimer();
  bool init(Sprite* sprite);

 private:
  RefPtr<Sprite> sprite_;
  float percentage_ = 0;
  bool reverse_ = false;
};

}  // namespace roost
