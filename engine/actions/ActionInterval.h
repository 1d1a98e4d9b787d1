#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace roost {

// An action spread over its duration. Each step adds the frame time to the
// elapsed time (kept in double so that long runs of 1/60 s steps do not drift) and
// calls `update` with the progress. The first step already counts its frame, so an
// action of n frames is done at its n-th step; the step that reaches the duration
// (within the time tolerance) calls `update(1)` exactly and ends the action, and
// an action of zero duration completes on its first step.
class ActionInterval : public FiniteTimeAction {
 public:
  ActionInterval* copy() const override = 0;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  double getElapsed() const { return elapsed_; }

 protected:
  explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
  ActionInterval(const ActionInterval& other);

  // Time since the start that a progress value stands for; exact at 1.
  double timeAt(float progress) const;

 private:
  double elapsed_ = 0;
  bool stepped_ = false;
};

}  // namespace roost
