/*
 * Builds touches and moves their location history on by one step per update.
 */
#include "engine/input/Touch.h"

namespace roost {

Touch* Touch::create() {
  return finishCreate(new Touch(), true);
}

Touch* Touch::create(int id, Vec2 location) {
  auto* touch = new Touch();
  touch->setTouchInfo(id, location.x, location.y);
  return finishCreate(touch, true);
}

// Placed at (10, 10) and updated to (13, 14), a touch has start and previous location (10, 10) and
// a delta of (3, 4).
void Touch::setTouchInfo(int id, float x, float y) {
  id_ = id;
  const Vec2 location(x, y);
  if (!placed_) {
    startLocation_ = location;
    previousLocation_ = location;
    placed_ = true;
  } else {
    previousLocation_ = location_;
  }
  location_ = location;
}

}  // namespace roost
