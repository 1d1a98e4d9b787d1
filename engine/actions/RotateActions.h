#pragma once

#include "engine/actions/ActionInterval.h"

namespace roost {

// Turns the target by a fixed angle, in degrees clockwise.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  RotateBy* copy() const override { return new RotateBy(*this); }
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
  RotateBy(const RotateBy&) = default;
  void setTurn(float start, float delta) {
    start_ = start;
    delta_ = delta;
  }

 private:
  float delta_;
  float start_ = 0;
};

// Turns the target to a fixed angle the shorter way round (at most half a turn)
// and ends exactly at that angle, even when it differs from the start by whole
// turns: a node at 350 degrees turned to 0 goes forward by 10 degrees.
class RotateTo : public RotateBy {
 public:
  static RotateTo* create(float duration, float degrees);
  RotateTo* copy() const override { return new RotateTo(*this); }
  RotateBy* reverse() const override { return noReverse<RotateBy>("RotateTo"); }
  void startWithTarget(Node* target) override;

 private:
  RotateTo(float duration, float degrees) : RotateBy(duration, 0), end_(degrees) {}
  RotateTo(const RotateTo&) = default;
  float end_;
};

}  // namespace roost
