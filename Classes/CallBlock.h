#pragma once

#include <functional>

#include "engine/actions/InstantActions.h"

// An instant action that runs a stored callback once when it is reached. Every
// callback of the game's animations goes through it. It is the engine's call
// action under the game's name, except that an empty callback is accepted and
// calls nothing.
class CallBlock : public roost::CallFunc {
 public:
  using Block = std::function<void()>;

  static CallBlock* create(Block block);

  CallBlock* copy() const override { return new CallBlock(*this); }
  CallBlock* reverse() const override { return create(getFunction()); }
  // Calls the callback once, as running the action does.
  void execute() { update(0); }

 protected:
  CallBlock() = default;
  CallBlock(const CallBlock&) = default;
  bool initWithBlock(Block block);
};
