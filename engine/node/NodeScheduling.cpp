/*
 * Forwards a node's action and timer calls to the current ActionManager and Scheduler, naming the
 * node itself as the target. The node keeps no list of its own, so queries and removals are
 * answered by those two. The running mark is read only at the moment something is added; later
 * changes reach the managers through the pause and resume calls.
 */
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/node/Node.h"

namespace roost {

// A node that is not running hands its new actions and timers over paused; its
// `onEnter` resumes them.

Action* Node::runAction(Action* action) {
  if (!action) {
    logWarning("Node: runAction of a null action");
    return nullptr;
  }
  ActionManager::current().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  ActionManager::current().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  // The action alone tells what to remove; this node is not passed along, unlike in the calls by
  // tag.
  ActionManager::current().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  ActionManager::current().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return ActionManager::current().getActionByTag(tag, this);
}

size_t Node::numberOfRunningActions() const {
  return ActionManager::current().numberOfRunningActionsInTarget(this);
}

void Node::schedule(const std::string& key, Scheduler::Callback callback, float interval,
                    unsigned repeat, float delay) {
  Scheduler::current().schedule(this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay) {
  // Interval 0 with repeat 0: one firing after `delay` and none to follow.
  schedule(key, std::move(callback), 0, 0, delay);
}

bool Node::isScheduled(const std::string& key) const {
  return Scheduler::current().isScheduled(this, key);
}

void Node::unschedule(const std::string& key) {
  Scheduler::current().unschedule(this, key);
}

void Node::scheduleUpdate(int priority) {
  Scheduler::current().scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
  Scheduler::current().unscheduleUpdate(this);
}

void Node::unscheduleAllSelectors() {
  Scheduler::current().unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
  // Both managers are told, since each keeps its own paused state. Only this node is named as
  // target, so its children need calls of their own.
  Scheduler::current().pauseTarget(this);
  ActionManager::current().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  Scheduler::current().resumeTarget(this);
  ActionManager::current().resumeTarget(this);
}

}  // namespace roost
