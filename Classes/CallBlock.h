#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

// An instant action that runs a stored callback once when it is reached. Every
// callback of the game's animations goes through it.
class CallBlock : public roost::ActionInstant {
 public:
  using Block = std::function<void()>;

  static CallBlock* create(Block block);

  CallBlock* copy() const override { return new CallBlock(*this); }
  CallBlock* reverse() const override { return create(block_); }
  void update(float progress) override;
  void execute();

 protected:
  CallBlock() = default;
  CallBlock(const CallBlock&) = default;
  bool initWithBlock(Block block);

 private:
  Block block_;
};
