/*
 * Writes each clock event down as text and then hands it to the test's own hook.
 */
#include "ClockEvents.h"

#include "Clock.h"
#include "GOClock.h"

namespace clock_test {

// The time is read before the hook runs, so a hook that changes the clock cannot alter the entry.
void ClockEvents::note(const std::string& event, GOClock* clock) {
  events.push_back(event + " " + clock->getClock()->description());
  if (onEvent) onEvent(event, clock);
}

}  // namespace clock_test
