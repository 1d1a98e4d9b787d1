#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/StandardTouchHandler.h"
#include "engine/input/TargetedTouchHandler.h"
#include "engine/input/TouchTracker.h"

namespace roost {

class StandardTouchDelegate;
class TargetedTouchDelegate;

// Priority at which menus take touches; a handler that must see touches before
// the buttons of a menu registers below it.
constexpr int kMenuTouchPriority = -128;

// Hands the platform's touches to the registered handlers.
//
// Per touch, targeted handlers go first in priority order: a handler whose
// delegate claims the touch in `touchBegan` gets its later phases, and a
// swallowing one keeps it from every handler after it. Standard handlers then
// get, in priority order, the set of touches that no swallowing handler kept.
//
// Registrations may change while a dispatch is under way: the dispatch goes on
// with the handlers it started with, except that removed ones get no further
// calls. Additions and priority changes therefore count from the next dispatch.
// Delegates are not retained; an owner removes itself before it goes away.
class TouchDispatcher {
 public:
  TouchDispatcher() = default;
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  // The dispatcher the director feeds and layers register with.
  static TouchDispatcher& current();

  // Both answer false (with a log line) for a null delegate or one that is
  // already registered, of either kind.
  bool addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows);
  bool addStandardDelegate(StandardTouchDelegate* delegate, int priority);
  void removeDelegate(TouchDelegate* delegate);
  void removeAllDelegates();
  // The handler keeps its place among equal priorities by registration order.
  void setPriority(int priority, TouchDelegate* delegate);
  TouchHandler* findHandler(TouchDelegate* delegate) const;
  TargetedTouchHandler* findTargetedHandler(TouchDelegate* delegate) const;

  // In dispatch order. Callers that call delegates while walking the list walk
  // a copy, since delegates may change the registrations.
  const std::vector<RefPtr<TargetedTouchHandler>>& getTargetedHandlers() const { return targeted_; }
  const std::vector<RefPtr<StandardTouchHandler>>& getStandardHandlers() const { return standard_; }

  // Takes the touch for the claimer's handler: it is added to the claimer's
  // claimed touches, and every other targeted handler that had claimed it is
  // told it is cancelled and forgets it. Answers whether the claimer is registered.
  bool claimTouch(Touch* touch, TargetedTouchDelegate* claimer);

  // Entry points for sets of `Touch` objects that the caller keeps.
  void dispatch(TouchPhase phase, Set* touches);
  void touchesBegan(Set* touches) { dispatch(TouchPhase::Began, touches); }
  void touchesMoved(Set* touches) { dispatch(TouchPhase::Moved, touches); }
  void touchesEnded(Set* touches) { dispatch(TouchPhase::Ended, touches); }
  void touchesCancelled(Set* touches) { dispatch(TouchPhase::Cancelled, touches); }

  // Entry point for plain platform events; the dispatcher keeps the touches by
  // id. A Began for an id that is still down first cancels the old touch (the
  // platform lost its end); other phases for unknown ids are ignored.
  void handleTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
  void handleTouch(int id, TouchPhase phase, Vec2 location) {
    handleTouches(phase, {TouchPoint{id, location}});
  }
  const TouchTracker& getTracker() const { return tracker_; }

  // Dispatches made so far (any phase, whether handled or not), for a
  // director that draws only after something may have changed.
  uint64_t getDispatchCount() const { return dispatchCount_; }

  // While disabled nothing is dispatched and no new touch is tracked.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

 private:
  bool isRegistered(TouchDelegate* delegate, const char* operation) const;
  void sortHandlers();

  std::vector<RefPtr<TargetedTouchHandler>> targeted_;
  std::vector<RefPtr<StandardTouchHandler>> standard_;
  TouchTracker tracker_;
  uint64_t nextOrder_ = 0;
  uint64_t dispatchCount_ = 0;
  bool enabled_ = true;
};

}  // namespace roost
