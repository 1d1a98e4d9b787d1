/*
 * Applies a one-off change to the target, or calls a function, when `update` arrives. The progress
 * value is ignored, as there is nothing to spread over time. Show and Hide hold no state of their
 * own and create each other as their reverse.
 */
#include "engine/actions/InstantActions.h"

#include "engine/base/Log.h"
#include "engine/node/Node.h"

namespace roost {

Show* Show::create() {
  return finishCreate(new Show(), true);
}

ActionInstant* Show::reverse() const {
  return Hide::create();
}

void Show::update(float /*progress*/) {
  // A stopped action has forgotten its target, so a late update changes nothing.
  if (Node* target = getTarget()) target->setVisible(true);
}

Hide* Hide::create() {
  return finishCreate(new Hide(), true);
}

ActionInstant* Hide::reverse() const {
  return Show::create();
}

void Hide::update(float /*progress*/) {
  if (Node* target = getTarget()) target->setVisible(false);
}

CallFunc* CallFunc::create(std::function<void()> function) {
  if (!function) {
    logWarning("CallFunc: empty function");
    return nullptr;
  }
  return finishCreate(new CallFunc(std::move(function)), true);
}

void CallFunc::update(float /*progress*/) {
  // A copy, so that the function survives if the call frees this action.
  const std::function<void()> function = function_;
  if (function) function();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return finishCreate(new RemoveSelf(cleanup), true);
}

void RemoveSelf::update(float /*progress*/) {
  // No member may be touched after this call, since clean-up can also drop this action from its
  // manager.
  if (Node* target = getTarget()) target->removeFromParentAndCleanup(cleanup_);
}

}  // namespace roost
