#pragma once

#include <string>

#include "engine/base/Object.h"

// The points of a round: the plain value behind the scorer, also saved with an
// unfinished round. A value type like Clock.
class Score : public roost::Object {
 public:
  static Score* create(float value);
  // A copy; null gives 0 points.
  static Score* create(const Score* other);

  Score() = default;
  explicit Score(float value) : value_(value) {}
  Score(const Score& other) = default;
  Score& operator=(const Score& other) = default;

  Score* copy() const override { return new Score(*this); }

  virtual float getValue() const { return value_; }
  virtual Score* setValue(float value);

  // The value rounded to whole points ("%.0f"), without grouping.
  std::string description() const;

  // The whole points of a score as the history keeps them: truncated towards
  // zero, and held within 0 and the largest int (a value outside them, or not
  // a number, only comes from a damaged save file).
  static int wholePoints(float value);

 private:
  float value_ = 0;
};
