#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace roost {

// An action that does its work at once: its first step calls `update(1)` and it
// is done. Subclasses override `update` with the work.
class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant* copy() const override = 0;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }

 protected:
  ActionInstant() : FiniteTimeAction(0) {}
  ActionInstant(const ActionInstant& other) : FiniteTimeAction(other) {}

 private:
  bool done_ = false;
};

}  // namespace roost
