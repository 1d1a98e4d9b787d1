#pragma once

#include <string>

#include "engine/base/Object.h"

// How long a move may take and how much of it has passed, in seconds: the plain
// value behind the round's timer, also saved with an unfinished round.
// A value type: copies are new objects with a count of their own; instances
// made on the stack or as members must not be retained.
class Clock : public roost::Object {
 public:
  static Clock* create(float duration);
  // A copy; null gives a clock of 0 s.
  static Clock* create(const Clock* other);

  // No move of this game is given longer: the classic mode gives 15 s, the
  // insane mode 9 s. A saved clock of a longer move is damage.
  static constexpr float kLongestDuration = 15;

  Clock() = default;
  // A negative duration is reported and kept.
  explicit Clock(float duration);
  Clock(const Clock& other) = default;
  Clock& operator=(const Clock& other) = default;

  Clock* copy() const override { return new Clock(*this); }

  virtual float getDuration() const { return duration_; }
  virtual float getElapse() const { return elapse_; }
  virtual Clock* setElapse(float elapse);

  // "%.2f/%.2f" of elapse and duration, e.g. "3.00/15.00".
  std::string description() const;

 private:
  float duration_ = 0;
  float elapse_ = 0;
};
