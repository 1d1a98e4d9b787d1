#pragma once

#include "engine/actions/ActionInterval.h"

namespace roost {

// Does nothing for its duration; the gap in a sequence.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* copy() const override { return new DelayTime(*this); }
  DelayTime* reverse() const override { return create(getDuration()); }

 private:
  explicit DelayTime(float duration) : ActionInterval(duration) {}
  DelayTime(const DelayTime&) = default;
};

}  // namespace roost
