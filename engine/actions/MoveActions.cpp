/*
 * Moves a node in a straight line; MoveTo is a MoveBy whose offset is worked out at each start.
 */
#include "engine/actions/MoveActions.h"

#include "engine/node/Node.h"

namespace roost {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
  return finishCreate(new MoveBy(duration, delta), true);
}

MoveBy* MoveBy::reverse() const {
  return create(getDuration(), -delta_);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = placed_ = target->getPosition();
}

void MoveBy::update(float progress) {
  Node* target = getTarget();
  if (!target) return;
  // Any gap since the last update is someone else's move and shifts the start: placed at x = 10
  // and found at 13, `start_` grows by 3.
  start_ += target->getPosition() - placed_;
  placed_ = start_ + delta_ * progress;
  target->setPosition(placed_);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
  return finishCreate(new MoveTo(duration, position), true);
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  if (target) setDelta(end_ - target->getPosition());
}

void MoveTo::update(float progress) {
  // Leaves `start()` unshifted, so outside moves are overwritten.
  if (Node* target = getTarget()) target->setPosition(start() + delta() * progress);
}

}  // namespace roost
