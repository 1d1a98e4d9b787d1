/*
 * Turns frame times into progress: a start clears the clock, and each step advances it and passes
 * the fraction to `update`.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/scheduler/TimeTolerance.h"

namespace roost {

// The copy keeps the duration but not the elapsed time, so it begins unstarted.
ActionInterval::ActionInterval(const ActionInterval& other) : FiniteTimeAction(other) {}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  stepped_ = false;
}

void ActionInterval::step(float dt) {
  stepped_ = true;
  elapsed_ += std::max(dt, 0.0f);
  // Testing for the end first also keeps a zero duration out of the division.
  update(isDone() ? 1.0f : static_cast<float>(elapsed_ / getDuration()));
}

bool ActionInterval::isDone() const {
  return stepped_ && elapsed_ >= getDuration() - kTimeTolerance;
}

double ActionInterval::timeAt(float progress) const {
  return progress == 1.0f ? getDuration() : static_cast<double>(progress) * getDuration();
}

}  // namespace roost
