/*
 * Writes a linear blend of two fixed values to the target's percentage.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/actions/PercentageTarget.h"
#include "engine/node/Node.h"

namespace roost {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
  return finishCreate(new ProgressFromTo(duration, from, to), true);
}

void ProgressFromTo::update(float progress) {
  if (auto* target = dynamic_cast<PercentageTarget*>(getTarget())) {
    // From 20 to 100 at progress 0.25 this gives 20 + 80 * 0.25 = 40.
    target->setPercentage(from_ + (to_ - from_) * progress);
  }
}

}  // namespace roost
