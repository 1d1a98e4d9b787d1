/*
 * Turns clock readings into frame steps, spending the noted wait and input on each.
 */
#include "engine/host/StepClock.h"

#include <algorithm>

namespace roost {

double StepClock::step(double now) {
  const double elapsed = started_ ? now - last_ : 0;
  last_ = now;
  started_ = true;
  const double longest = input_ ? kLongestStep : std::max(kLongestStep, allowedWait_);
  input_ = false;
  allowedWait_ = 0;
  // A reading earlier than the last one gives 0, not a negative step.
  return std::clamp(elapsed, 0.0, longest);
}

}  // namespace roost
