/*
 * Routes touches from the platform or from callers to delegates. `handleTouches` turns plain
 * points into tracked `Touch` objects and passes them to `dispatch`, which offers each one to the
 * targeted handlers and then gives the unswallowed rest to the standard ones as one set.
 * Registering a delegate sorts its list at once, so a dispatch can simply walk in order. Because
 * delegates may change registrations from inside a call, `dispatch` and `claimTouch` walk copies
 * of the lists and check the flag that removal sets.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/StandardTouchDelegate.h"
#include "engine/input/TargetedTouchDelegate.h"

namespace roost {
namespace {

// Compares addresses of the virtual `TouchDelegate` base, so an object that implements both
// interfaces matches under the same key in either list.
template <class Handler>
Handler* findIn(const std::vector<RefPtr<Handler>>& handlers, TouchDelegate* delegate) {
  for (const auto& handler : handlers) {
    if (handler->getDelegate() == delegate) return handler.get();
  }
  return nullptr;
}

// `std::sort` is not stable, but the registration order breaks ties between equal priorities, so
// the result is still fixed.
template <class Handler>
void sortByOrder(std::vector<RefPtr<Handler>>& handlers) {
  std::sort(handlers.begin(), handlers.end(),
            [](const RefPtr<Handler>& a, const RefPtr<Handler>& b) { return a->goesBefore(*b); });
}

}  // namespace

TouchDispatcher& TouchDispatcher::current() {
  static TouchDispatcher dispatcher;
  return dispatcher;
}

// A null delegate also answers true, so the add methods turn it away with the same test as a
// duplicate.
bool TouchDispatcher::isRegistered(TouchDelegate* delegate, const char* operation) const {
  if (!delegate) {
    logWarning("TouchDispatcher::%s: no delegate", operation);
    return true;
  }
  if (findHandler(delegate)) {
    logWarning("TouchDispatcher::%s: delegate is already registered", operation);
    return true;
  }
  return false;
}

bool TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallows) {
  if (isRegistered(delegate, "addTargetedDelegate")) return false;
  targeted_.emplace_back(TargetedTouchHandler::create(delegate, priority, swallows, nextOrder_++));
  sortByOrder(targeted_);
  return true;
}

bool TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
  if (isRegistered(delegate, "addStandardDelegate")) return false;
  standard_.emplace_back(StandardTouchHandler::create(delegate, priority, nextOrder_++));
  sortByOrder(standard_);
  return true;
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  // The flag is set before the erase because a running dispatch may hold the handler in its own
  // copy of the list. Returning right after the erase avoids using the iterator it invalidated.
  auto detach = [delegate](auto& handlers) {
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
      if ((*it)->getDelegate() != delegate) continue;
      (*it)->removed_ = true;
      handlers.erase(it);
      return;
    }
  };
  detach(targeted_);
  detach(standard_);
}

void TouchDispatcher::removeAllDelegates() {
  for (auto& handler : targeted_) handler->removed_ = true;
  for (auto& handler : standard_) handler->removed_ = true;
  targeted_.clear();
  standard_.clear();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
  TouchHandler* handler = findHandler(delegate);
  if (!handler) {
    logWarning("TouchDispatcher::setPriority: delegate is not registered");
    return;
  }
  handler->priority_ = priority;
  // `findHandler` does not tell which list the handler came from, so both are sorted.
  sortByOrder(targeted_);
  sortByOrder(standard_);
}

TouchHandler* TouchDispatcher::findHandler(TouchDelegate* delegate) const {
  if (TouchHandler* handler = findIn(targeted_, delegate)) return handler;
  return findIn(standard_, delegate);
}

TargetedTouchHandler* TouchDispatcher::findTargetedHandler(TouchDelegate* delegate) const {
  return findIn(targeted_, delegate);
}

bool TouchDispatcher::claimTouch(Touch* touch, TargetedTouchDelegate* claimer) {
  if (!touch || !claimer) return false;
  RefPtr<Touch> keep(touch);
  TouchDelegate* claimerKey = claimer;
  bool claimed = false;
  const auto handlers = targeted_;  // cancelled delegates may change the registrations
  for (const auto& handler : handlers) {
    if (handler->isRemoved()) continue;
    Set* touches = handler->getClaimedTouches();
    if (handler->getDelegate() == claimerKey) {
      touches->addObject(touch);
      claimed = true;
    } else if (touches->containsObject(touch)) {
      // The delegate is told first; its claim is dropped only once `touchCancelled` has returned.
      handler->getTargetedDelegate()->touchCancelled(touch);
      touches->removeObject(touch);
    }
  }
  return claimed;
}

void TouchDispatcher::dispatch(TouchPhase phase, Set* touches) {
  // Calls that stop here do not raise the dispatch count.
  if (!enabled_ || !touches || touches->count() == 0) return;
  ++dispatchCount_;
  // The handlers and touches this dispatch started with stay alive to its end,
  // whatever the delegates register, remove or release.
  const auto targeted = targeted_;
  const auto standard = standard_;
  std::vector<RefPtr<Touch>> list;
  // A separate set, so swallowing a touch leaves the caller's set as it was.
  RefPtr<Set> unswallowed(Set::create());
  for (Object* member : *touches) {
    if (auto* touch = dynamic_cast<Touch*>(member)) {
      list.emplace_back(touch);
      unswallowed->addObject(touch);
    }
  }
  for (const auto& touch : list) {
    for (const auto& handler : targeted) {
      // The removed flag is read again for every touch, since a delegate may have unregistered
      // while handling the previous one.
      if (handler->isRemoved() || !handler->handle(phase, touch.get())) continue;
      if (handler->isSwallowing()) {
        unswallowed->removeObject(touch.get());
        break;
      }
    }
  }
  // Standard delegates are not called with an empty set. If touches A and B arrive and a
  // swallowing handler claims A, they get only B.
  if (unswallowed->count() == 0) return;
  for (const auto& handler : standard) {
    if (!handler->isRemoved()) handler->handle(phase, unswallowed.get());
  }
}

void TouchDispatcher::handleTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
  if (phase == TouchPhase::Began) {
    // Only Began stops here. While disabled, the other phases still update the tracker and free
    // finished ids, though `dispatch` tells no delegate.
    if (!enabled_) return;
    RefPtr<Set> stale = tracker_.touchesWithIds(points);
    if (stale->count() > 0) {
      logWarning("TouchDispatcher: a touch began again before it ended; cancelling the old one");
      dispatch(TouchPhase::Cancelled, stale.get());
      // Must come before the update below, which skips a Began whose id is still taken.
      tracker_.forget(*stale);
    }
  }
  RefPtr<Set> touches = tracker_.update(phase, points);
  dispatch(phase, touches.get());
  if (isFinalPhase(phase)) tracker_.forget(*touches);
}

}  // namespace roost
