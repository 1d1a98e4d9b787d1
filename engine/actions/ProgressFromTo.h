#pragma once

#include "engine/actions/ActionInterval.h"

namespace roost {

// Moves the percentage of a target that implements PercentageTarget from one
// value to another. Other targets are left alone.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float from, float to);
  ProgressFromTo* copy() const override { return new ProgressFromTo(*this); }
  ProgressFromTo* reverse() const override { return create(getDuration(), to_, from_); }
  void update(float progress) override;

 private:
  ProgressFromTo(float duration, float from, float to)
      : ActionInterval(duration), from_(from), to_(to) {}
  ProgressFromTo(const ProgressFromTo&) = default;

  float from_;
  float to_;
};

}  // namespace roost
