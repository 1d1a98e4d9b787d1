/*
 * Forwards a whole set of touches to a multi-touch delegate, choosing the call by phase; unlike
 * the targeted handler, it keeps no claims and reports nothing back.
 */
#include "engine/input/StandardTouchHandler.h"

#include "engine/input/StandardTouchDelegate.h"

namespace roost {

StandardTouchHandler* StandardTouchHandler::create(StandardTouchDelegate* delegate, int priority,
                                                   uint64_t order) {
  return finishCreate(new StandardTouchHandler(delegate, priority, order), true);
}

// The delegate is stored twice: the base keeps it as the key that the dispatcher compares, this
// class under the type whose calls `handle` makes.
StandardTouchHandler::StandardTouchHandler(StandardTouchDelegate* delegate, int priority,
                                           uint64_t order)
    : TouchHandler(delegate, priority, order), standardDelegate_(delegate) {}

void StandardTouchHandler::handle(TouchPhase phase, Set* touches) {
  switch (phase) {
    case TouchPhase::Began:
      standardDelegate_->touchesBegan(touches);
      break;
    case TouchPhase::Moved:
      standardDelegate_->touchesMoved(touches);
      break;
    case TouchPhase::Ended:
      standardDelegate_->touchesEnded(touches);
      break;
    case TouchPhase::Cancelled:
      standardDelegate_->touchesCancelled(touches);
      break;
  }
}

}  // namespace roost
