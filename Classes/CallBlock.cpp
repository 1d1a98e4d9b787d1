/*
 * Moves the callback into a new action; initialisation succeeds even when it is empty.
 */
#include "CallBlock.h"

CallBlock* CallBlock::create(Block block) {
  auto* action = new CallBlock();
  return roost::finishCreate(action, action->initWithBlock(std::move(block)));
}

bool CallBlock::initWithBlock(Block block) {
  setFunction(std::move(block));
  return true;
}
