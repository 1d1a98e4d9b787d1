#include "CallBlock.h"

CallBlock* CallBlock::create(Block block) {
  auto* action = new CallBlock();
  return roost::finishCreate(action, action->initWithBlock(std::move(block)));
}

bool CallBlock::initWithBlock(Block block) {
  block_ = std::move(block);
  return true;
}

void CallBlock::update(float /*progress*/) {
  execute();
}

void CallBlock::execute() {
  if (block_) block_();
}
