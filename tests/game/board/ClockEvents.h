#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GOClockDelegate.h"

namespace clock_test {

// A clock delegate that writes down what it hears, each entry the event's name
// and the clock's time as "elapse/duration" at that moment, e.g.
// "remind 13.00/15.00". `onEvent` runs after each entry is written.
class ClockEvents : public GOClockDelegate {
 public:
  explicit ClockEvents(float remindSeconds = 3) : remindSeconds_(remindSeconds) {}

  float remindTime() override { return remindSeconds_; }
  void clockDidRemind(GOClock* clock) override { note("remind", clock); }
  void clockDidReset(GOClock* clock) override { note("reset", clock); }
  void clockDidTimeUp(GOClock* clock) override { note("timeUp", clock); }
  void clockDidPause(GOClock* clock) override { note("pause", clock); }
  void clockDidResume(GOClock* clock) override { note("resume", clock); }

  std::vector<std::string> events;
  std::function<void(const std::string& event, GOClock* clock)> onEvent;

 private:
  void note(const std::string& event, GOClock* clock);

  float remindSeconds_;
};

}  // namespace clock_test
