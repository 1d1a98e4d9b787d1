#pragma once

#include "engine/input/TouchDelegate.h"

namespace roost {

class Touch;

// Receives one touch at a time. It answers from `touchBegan` whether it claims
// the touch; only claimed touches reach the other three calls.
class TargetedTouchDelegate : public virtual TouchDelegate {
 public:
  virtual bool touchBegan(Touch* touch) = 0;
  virtual void touchMoved(Touch* /*touch*/) {}
  virtual void touchEnded(Touch* /*touch*/) {}
  virtual void touchCancelled(Touch* /*touch*/) {}
};

}  // namespace roost
