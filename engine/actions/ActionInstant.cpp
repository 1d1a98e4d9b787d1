/*
 * Does an action's whole work in a single step, whatever the frame time.
 */
#include "engine/actions/ActionInstant.h"

namespace roost {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  // Cleared so that a finished action can run again.
  done_ = false;
}

void ActionInstant::step(float /*dt*/) {
  done_ = true;
  update(1);
}

}  // namespace roost
