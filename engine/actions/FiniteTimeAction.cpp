/*
 * Holds the duration check and the default answer for actions that cannot play backwards.
 */
#include "engine/actions/FiniteTimeAction.h"

#include "engine/base/Log.h"

namespace roost {

FiniteTimeAction::FiniteTimeAction(float duration) : duration_(duration) {
  if (duration < 0) {
    logWarning("action with negative duration %.3f, using 0", static_cast<double>(duration));
    duration_ = 0;
  }
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
  return noReverse<FiniteTimeAction>("action");
}

// Defined here and not in the `noReverse` template, which keeps the log header out of
// FiniteTimeAction.h.
void FiniteTimeAction::logNoReverse(const char* actionName) {
  logWarning("%s has no reverse", actionName);
}

}  // namespace roost
