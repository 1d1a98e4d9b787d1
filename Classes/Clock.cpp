/*
 * Makes clocks from a duration or another clock, and prints elapsed and total time with two
 * decimals, as in 1.50/10.00.
 */
#include "Clock.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"

Clock* Clock::create(float duration) {
  return roost::finishCreate(new Clock(duration), true);
}

Clock* Clock::create(const Clock* other) {
  // A null source gives a default clock, not null.
  return roost::finishCreate(other ? new Clock(*other) : new Clock(), true);
}

Clock::Clock(float duration) : duration_(duration) {
  ROOST_CHECK(duration >= 0, "Classes/Clock", "Clock");
}

Clock* Clock::setElapse(float elapse) {
  elapse_ = elapse;
  return this;
}

std::string Clock::description() const {
  return roost::formatString("%.2f/%.2f", static_cast<double>(elapse_),
                             static_cast<double>(duration_));
}
