#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Set.h"
#include "engine/input/TouchHandler.h"
#include "engine/input/TouchPhase.h"

namespace roost {

class TargetedTouchDelegate;
class Touch;

// A one-touch-at-a-time registration and the touches its delegate has claimed.
// A touch stays claimed from a `touchBegan` that answered true until it ends or
// is cancelled (or is claimed away, see `TouchDispatcher::claimTouch`).
class TargetedTouchHandler : public TouchHandler {
 public:
  static TargetedTouchHandler* create(TargetedTouchDelegate* delegate, int priority, bool swallows,
                                      uint64_t order);

  TargetedTouchDelegate* getTargetedDelegate() const { return targetedDelegate_; }
  bool isSwallowing() const { return swallows_; }
  // The claimed touches; callers may add and remove members.
  Set* getClaimedTouches() const { return claimedTouches_.get(); }

  // Passes the touch on for this phase if the handler is concerned with it;
  // answers whether it was (it claimed the touch, or had claimed it before).
  bool handle(TouchPhase phase, Touch* touch);

 protected:
  TargetedTouchHandler(TargetedTouchDelegate* delegate, int priority, bool swallows,
                       uint64_t order);

 private:
  TargetedTouchDelegate* targetedDelegate_;
  bool swallows_;
  RefPtr<Set> claimedTouches_;
};

}  // namespace roost
