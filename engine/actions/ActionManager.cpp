/*
 * Keeps one table slot per target, with its pause mark and its retained actions, and steps them on
 * each update. Single actions leave through `detach`, whole targets through
 * `removeAllActionsFromTarget`; both take the actions out of the table before stopping them. A
 * slot left without actions stays only while it is paused. Since a step may add, remove or pause
 * anything, `update` finds the slot again by its serial instead of trusting an earlier pointer.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"

namespace roost {

namespace {

template <class Entry>
auto findAction(Entry& entry, const Action* action) {
  return std::find_if(entry.actions.begin(), entry.actions.end(),
                      [&](const RefPtr<Action>& held) { return held.get() == action; });
}

}  // namespace

ActionManager::~ActionManager() {
  removeAllActions();
}

ActionManager& ActionManager::current() {
  // The heap object gets no destructor call at exit, so other static objects can still use it
  // while they are torn down.
  static ActionManager* const instance = new ActionManager();
  return *instance;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    logWarning("ActionManager: addAction without an action or a target");
    return;
  }
  // An action remembers a single target, so it may sit in one slot only; hence the search through
  // every target, not just the given one.
  for (Node* other : table_.targets()) {
    Entry& entry = table_.find(other)->entry;
    if (findAction(entry, action) != entry.actions.end()) {
      logWarning("ActionManager: action %p is already running", static_cast<void*>(action));
      return;
    }
  }
  // Must be asked before `obtain`, which makes a missing slot; afterwards a new target would look
  // like a known one and `paused` would be lost.
  const bool known = table_.find(target) != nullptr;
  Entry& entry = table_.obtain(target).entry;
  if (!known) entry.paused = paused;
  entry.actions.emplace_back(action);
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (action) detach(action->getOriginalTarget(), action);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Table::Slot* slot = table_.find(target);
  if (!slot) return;
  // The swapped-out references keep the actions alive after the slot is erased, and a `stop` that
  // calls back here finds the target already gone from the table.
  std::vector<RefPtr<Action>> removed;
  removed.swap(slot->entry.actions);
  table_.erase(target);
  for (const RefPtr<Action>& action : removed) action->stop();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  detach(target, getActionByTag(tag, target));
}

void ActionManager::removeAllActions() {
  for (Node* target : table_.targets()) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Table::Slot* slot = table_.find(target);
  if (!slot || tag == Action::kInvalidTag) return nullptr;
  for (const RefPtr<Action>& action : slot->entry.actions) {
    if (action->getTag() == tag) return action.get();
  }
  return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  const Table::Slot* slot = table_.find(target);
  return slot ? slot->entry.actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
  if (target) table_.obtain(target).entry.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  Table::Slot* slot = table_.find(target);
  if (!slot) return;
  slot->entry.paused = false;
  // The slot may have been kept for its pause mark alone.
  eraseIfIdle(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
  const Table::Slot* slot = table_.find(target);
  return slot && slot->entry.paused;
}

bool ActionManager::hasRunningActions() const {
  return table_.anyEntry(
      [](const Entry& entry) { return !entry.paused && !entry.actions.empty(); });
}

void ActionManager::update(float dt) {
  for (uint64_t serial : table_.serials()) {
    const Table::Slot* slot = table_.findSerial(serial);
    if (!slot || slot->entry.paused) continue;
    Node* target = slot->target;
    // Held here so that an action removed by a callback lives to the end of its step.
    const std::vector<RefPtr<Action>> running = slot->entry.actions;
    // Walking the copy leaves actions added meanwhile for the next update.
    for (const RefPtr<Action>& action : running) {
      // Looked up before each action, because the one before may have removed or paused the
      // target.
      slot = table_.findSerial(serial);
      if (!slot || slot->entry.paused) break;
      // The copy still lists actions that an earlier step removed; they are skipped.
      if (findAction(slot->entry, action.get()) == slot->entry.actions.end()) continue;
      ++stepsTaken_;
      action->step(dt);
      if (!action->isDone()) continue;
      if (!table_.findSerial(serial)) break;  // the target was freed by the step
      // Does nothing if the step has already removed the action.
      detach(target, action.get());
    }
  }
}

void ActionManager::detach(Node* target, const Action* action) {
  Table::Slot* slot = table_.find(target);
  if (!slot || !action) return;
  auto found = findAction(slot->entry, action);
  if (found == slot->entry.actions.end()) return;
  // Keeps the action alive for `stop`, as the table may hold the last other reference.
  RefPtr<Action> removed = *found;
  slot->entry.actions.erase(found);
  eraseIfIdle(target);
  removed->stop();
}

void ActionManager::eraseIfIdle(Node* target) {
  const Table::Slot* slot = table_.find(target);
  if (slot && slot->entry.actions.empty() && !slot->entry.paused) table_.erase(target);
}

}  // namespace roost
