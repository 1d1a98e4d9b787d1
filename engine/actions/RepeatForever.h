#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace roost {

// Runs an action again and again until it is removed. The time an iteration runs
// over starts the next one, so a cycle of 1 s driven by steps of 1/60 s restarts
// exactly every 60 steps. An action of zero duration runs once per frame.
class RepeatForever : public Action {
 public:
  // Null, with a log line, for a null action.
  static RepeatForever* create(ActionInterval* action);
  RepeatForever* copy() const override { return new RepeatForever(*this); }
  // Repeats the reversed action; null if it has no reverse.
  RepeatForever* reverse() const;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  explicit RepeatForever(ActionInterval* action) : inner_(action) {}
  RepeatForever(const RepeatForever& other);

  RefPtr<ActionInterval> inner_;
};

}  // namespace roost
