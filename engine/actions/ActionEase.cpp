/*
 * Passes start, stop and curved progress on to one inner action.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/CompositeParts.h"
#include "engine/base/Log.h"

namespace roost {

ActionEase::ActionEase(ActionInterval* action)
    : ActionInterval(action->getDuration()), inner_(action) {}

// Copies the inner action too, so both easings can run independently.
ActionEase::ActionEase(const ActionEase& other)
    : ActionInterval(other), inner_(composite::adopt(other.inner_->copy())) {}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float progress) {
  // Rounding in the curve could miss exactly 0 or 1, so the ends bypass it.
  inner_->update(progress == 0 || progress == 1 ? progress : ease(progress));
}

// Null if the reverse is not an interval action.
ActionInterval* ActionEase::reversedInner() const {
  return dynamic_cast<ActionInterval*>(inner_->reverse());
}

void ActionEase::logNullAction(const char* easeName) {
  logWarning("%s: null action", easeName);
}

}  // namespace roost
