/*
 * Drives one inner interval action in an endless loop, handing the frame time on to it. Whenever
 * the inner action is done, it is stopped, started again on the same target and given the time it
 * ran over. Target and elapsed time belong to the running state, so a copy gets an inner action of
 * its own.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/actions/CompositeParts.h"
#include "engine/base/Log.h"
#include "engine/scheduler/TimeTolerance.h"

namespace roost {

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) {
    logWarning("RepeatForever: null action");
    return nullptr;
  }
  return finishCreate(new RepeatForever(action), true);
}

RepeatForever::RepeatForever(const RepeatForever& other)
    : Action(other), inner_(composite::adopt(other.inner_->copy())) {}

RepeatForever* RepeatForever::reverse() const {
  // The cast gives null both for an action without a reverse and for a reverse that is no interval
  // action.
  auto* backwards = dynamic_cast<ActionInterval*>(inner_->reverse());
  return backwards ? create(backwards) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  while (inner_->isDone()) {
    // Read before the restart, which begins a new count. With a 0.25 s action, 0.6 s elapsed
    // leaves 0.35 s, then 0.10 s, so two restarts happen in one frame.
    const double overrun = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    Node* target = getTarget();
    if (!target) return;  // stopped by the action's callback
    inner_->startWithTarget(target);
    // An action of no duration would be done again after each step, and the loop would never end.
    if (inner_->getDuration() <= kTimeTolerance || overrun <= 0) return;
    inner_->step(static_cast<float>(overrun));
  }
}

}  // namespace roost
