#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace roost {

// Runs an action a number of times in a row; it lasts that many times the
// action's duration. Iterations are measured from the start of the whole repeat,
// so the time an iteration runs over carries into the next and nothing drifts:
// three times 0.25 s ends at 0.75 s. Each iteration restarts the action on the
// target (a MoveBy moves on from where the last iteration ended). Zero times
// completes at once without running the action.
class Repeat : public ActionInterval {
 public:
  // Null, with a log line, for a null action.
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  Repeat* copy() const override { return new Repeat(*this); }
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;
  FiniteTimeAction* getInnerAction() const { return inner_.get(); }
  unsigned getTimes() const { return times_; }

 private:
  Repeat(FiniteTimeAction* action, unsigned times);
  Repeat(const Repeat& other);

  RefPtr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned completed_ = 0;
  bool innerStarted_ = false;
};

}  // namespace roost
