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

  // The most points a round of this game can have. A move scores each of its
  // groups' cells times its number of groups. On the 49 cells at most 8
  // disjoint groups of 6 fit, once for each of the 4 plain colours that omni
  // birds stand for, so a move has at most 32 groups and a bird counts in at
  // most 4 of them: at most 128 points a bird. A move brings 4 birds, so
  // beyond the first board's 49 birds a round makes at most 512 points a move.
  // 2^24, the most points that the float still counts one by one, thus takes
  // over 32,000 moves even at a pace that no board allows twice in a row.
  static constexpr float kMostPoints = 16777216.0f;
  // Whether `value` is points that a round can have: 0 to kMostPoints (so not
  // a value that is no number).
  static bool isPlausible(float value) { return value >= 0 && value <= kMostPoints; }

 private:
  float value_ = 0;
};
