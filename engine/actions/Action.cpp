/*
 * Tracks an action's target from start to stop.
 */
#include "engine/actions/Action.h"

namespace roost {

// Both targets stay null in the copy.
Action::Action(const Action& other) : Object(other), tag_(other.tag_) {}

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

void Action::update(float /*progress*/) {}

}  // namespace roost
