#pragma once

namespace roost {

// How far each frame step of a host that draws only when a frame is due
// advances the game, from its clock's readings.
//
// While frames come one after another a step is the time since the last one,
// at most kLongestStep, so that a stall does not leap animations. After the
// host waited because the director said nothing would change for a while
// (`Director::secondsUntilNextStep`), the whole wait is one step, up to what
// was said, so that timers keep real time. Input that arrived during the wait
// starts in that step what it shows (a button's press, a panel sliding in):
// the step is then at most kLongestStep again, and the timers that were
// waiting fall behind by the rest of the wait rather than the animation leap.
class StepClock {
 public:
  static constexpr double kLongestStep = 0.1;

  // A frame step at `now` (seconds on a steady clock): the seconds it advances.
  // The first step after a start or `restart` advances nothing.
  double step(double now);
  // After a step: how long the director said the host may wait for the next.
  void setAllowedWait(double seconds) { allowedWait_ = seconds > 0 ? seconds : 0; }
  // Input came in since the last step (or work posted from another thread,
  // which may start what it shows too).
  void inputArrived() { input_ = true; }
  // The time until the next step is no frame time (the app was away).
  void restart() { started_ = false; }

 private:
  bool started_ = false;
  double last_ = 0;
  double allowedWait_ = 0;
  bool input_ = false;
};

}  // namespace roost
