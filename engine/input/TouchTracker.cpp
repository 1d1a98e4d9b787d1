/*
 * Keeps the map from platform ids to live touches. `update` adds or moves entries but does not
 * drop them at a final phase; the caller does that through `forget` once the delegates have been
 * told.
 */
#include "engine/input/TouchTracker.h"

namespace roost {

RefPtr<Set> TouchTracker::update(TouchPhase phase, const std::vector<TouchPoint>& points) {
  RefPtr<Set> touches(Set::create());
  for (const TouchPoint& point : points) {
    auto found = active_.find(point.id);
    if (phase == TouchPhase::Began) {
      // The first point wins: if a Began batch holds id 1 twice, the second is skipped.
      if (found != active_.end()) continue;
      found = active_.emplace(point.id, Touch::create(point.id, point.location)).first;
    } else {
      if (found == active_.end()) continue;
      found->second->setTouchInfo(point.id, point.location.x, point.location.y);
    }
    touches->addObject(found->second.get());
  }
  return touches;
}

RefPtr<Set> TouchTracker::touchesWithIds(const std::vector<TouchPoint>& points) const {
  RefPtr<Set> touches(Set::create());
  for (const TouchPoint& point : points) {
    if (Touch* touch = touchWithId(point.id)) touches->addObject(touch);
  }
  return touches;
}

void TouchTracker::forget(const Set& touches) {
  for (Object* member : touches) {
    auto* touch = dynamic_cast<Touch*>(member);
    if (!touch) continue;
    auto found = active_.find(touch->getId());
    // Comparing the object as well as the id keeps a newer touch that has since taken over the
    // same id.
    if (found != active_.end() && found->second.get() == touch) active_.erase(found);
  }
}

Touch* TouchTracker::touchWithId(int id) const {
  auto found = active_.find(id);
  return found == active_.end() ? nullptr : found->second.get();
}

}  // namespace roost
