/*
 * Offers single touches to a delegate and remembers those it claimed, so later phases reach it
 * only for touches it accepted. The dispatcher combines the answer of `handle` with the swallow
 * flag to decide whether handlers further down see the touch, and its `claimTouch` edits the
 * claimed set directly.
 */
#include "engine/input/TargetedTouchHandler.h"

#include "engine/input/TargetedTouchDelegate.h"
#include "engine/input/Touch.h"

namespace roost {

TargetedTouchHandler* TargetedTouchHandler::create(TargetedTouchDelegate* delegate, int priority,
                                                   bool swallows, uint64_t order) {
  return finishCreate(new TargetedTouchHandler(delegate, priority, swallows, order), true);
}

TargetedTouchHandler::TargetedTouchHandler(TargetedTouchDelegate* delegate, int priority,
                                           bool swallows, uint64_t order)
    : TouchHandler(delegate, priority, order),
      targetedDelegate_(delegate),
      swallows_(swallows),
      claimedTouches_(Set::create()) {}

bool TargetedTouchHandler::handle(TouchPhase phase, Touch* touch) {
  if (phase == TouchPhase::Began) {
    if (!targetedDelegate_->touchBegan(touch)) return false;
    claimedTouches_->addObject(touch);
    return true;
  }
  // Stops touches that were refused at Began as well as those `claimTouch` has given to another
  // handler.
  if (!claimedTouches_->containsObject(touch)) return false;
  switch (phase) {
    case TouchPhase::Moved:
      targetedDelegate_->touchMoved(touch);
      break;
    case TouchPhase::Ended:
      targetedDelegate_->touchEnded(touch);
      // Removed after the call, so the touch still counts as claimed while the delegate runs.
      claimedTouches_->removeObject(touch);
      break;
    case TouchPhase::Cancelled:
      targetedDelegate_->touchCancelled(touch);
      claimedTouches_->removeObject(touch);
      break;
    case TouchPhase::Began:
      break;
  }
  return true;
}

}  // namespace roost
