/*
 * Moves both scale axes in a straight line from the scale found at the start to an end scale.
 * ScaleBy shares the updates of ScaleTo and differs in the end it sets.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/node/Node.h"

namespace roost {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return finishCreate(new ScaleTo(duration, scaleX, scaleY), true);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  setEnd(givenX_, givenY_);
}

void ScaleTo::update(float progress) {
  Node* target = getTarget();
  if (!target) return;
  target->setScaleX(startX_ + (endX_ - startX_) * progress);
  target->setScaleY(startY_ + (endY_ - startY_) * progress);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return finishCreate(new ScaleBy(duration, factorX, factorY), true);
}

ScaleBy* ScaleBy::reverse() const {
  // A factor of 0 has no reciprocal to undo it; a factor of 4 is undone by 0.25.
  if (givenX() == 0 || givenY() == 0) return noReverse<ScaleBy>("ScaleBy of factor 0");
  return create(getDuration(), 1 / givenX(), 1 / givenY());
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Replaces the end that ScaleTo has just set, so it must come second. The given factors stay as
  // they are, so each restart multiplies again: factor 1.5 takes a scale of 2 to 3, then 3 to 4.5.
  if (target) setEnd(startX() * givenX(), startY() * givenY());
}

}  // namespace roost
