/*
 * Sets the target's rotation to a start angle plus a share of a turn. RotateBy reads the start
 * angle when it starts and keeps its turn; RotateTo works out both anew at each start and leaves
 * the updates to RotateBy.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/node/Node.h"

namespace roost {

RotateBy* RotateBy::create(float duration, float degrees) {
  return finishCreate(new RotateBy(duration, degrees), true);
}

RotateBy* RotateBy::reverse() const {
  return create(getDuration(), -delta_);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) start_ = target->getRotation();
}

void RotateBy::update(float progress) {
  if (Node* target = getTarget()) target->setRotation(start_ + delta_ * progress);
}

RotateTo* RotateTo::create(float duration, float degrees) {
  return finishCreate(new RotateTo(duration, degrees), true);
}

void RotateTo::startWithTarget(Node* target) {
  RotateBy::startWithTarget(target);
  if (!target) return;
  // The turn in [-180, 180); the start is moved by whole turns so that the end is exact.
  float turn = std::fmod(end_ - target->getRotation(), 360.0f);
  // fmod keeps the sign of its first operand, so the result lies between -360 and 360 and one
  // correction is enough: from 350 to 0 gives -350, then 10.
  if (turn >= 180) turn -= 360;
  if (turn < -180) turn += 360;
  // In that example the start becomes -10, the same direction as 350, and -10 + 10 ends at 0.
  setTurn(end_ - turn, turn);
}

}  // namespace roost
