#pragma once

class GOClock;

// Told by the move clock about the moments of a move. Never retained by the clock.
class GOClockDelegate {
 public:
  // How many seconds before the end `clockDidRemind` comes.
  virtual float remindTime() = 0;
  // Once per move, on the first tick that leaves less than `remindTime()`.
  virtual void clockDidRemind(GOClock* clock) = 0;
  // After the elapsed time went back to 0.
  virtual void clockDidReset(GOClock* clock) = 0;
  // On the first tick at or after the duration, just before the clock pauses itself.
  virtual void clockDidTimeUp(GOClock* clock) = 0;
  virtual void clockDidPause(GOClock* clock) = 0;
  virtual void clockDidResume(GOClock* clock) = 0;
  virtual ~GOClockDelegate() = default;
};
