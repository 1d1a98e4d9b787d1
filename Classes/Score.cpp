/*
 * Holds a round's points as a float and turns them into text or a bounded whole number.
 */
#include "Score.h"

#include <limits>

#include "engine/base/Log.h"

Score* Score::create(float value) {
  return roost::finishCreate(new Score(value), true);
}

Score* Score::create(const Score* other) {
  return roost::finishCreate(other ? new Score(*other) : new Score(), true);
}

Score* Score::setValue(float value) {
  value_ = value;
  return this;
}

std::string Score::description() const {
  return roost::formatString("%.0f", static_cast<double>(value_));
}

int Score::wholePoints(float value) {
  // As a float the largest int rounds up to 2^31, hence the >= below: every smaller float fits an
  // int.
  constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max());
  // Negated so that a value that is not a number gives 0 as well.
  if (!(value > 0)) return 0;
  if (value >= kLargest) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}
