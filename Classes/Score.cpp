#include "Score.h"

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
