#pragma once

#include "engine/math/Geometry.h"

namespace roost {

// How the design area is fitted into the frame. Only one policy is used: the
// whole design area is shown, scaled uniformly, with borders where the frame's
// aspect differs.
enum class ResolutionPolicy { ShowAll };

// The drawing surface as the host gives it (frame size in pixels, origin top
// left, y down) and its mapping onto the design space (points, origin bottom
// left, y up).
class View {
 public:
  void setFrameSize(Size pixels);
  Size getFrameSize() const { return frame_; }

  void setDesignResolutionSize(Size design, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return design_; }
  bool hasDesignResolution() const { return design_.width > 0 && design_.height > 0; }

  float getScale() const { return scale_; }
  // Where the design area lies in the frame, in pixels from the frame's lower left.
  Rect getViewportRect() const;
  // A point of the frame (pixels, y down) in design space.
  Vec2 frameToDesign(Vec2 framePoint) const;
  Vec2 designToFrame(Vec2 designPoint) const;

 private:
  void update();

  Size frame_;
  Size design_;
  float scale_ = 1;
  Vec2 offset_;
};

}  // namespace roost
