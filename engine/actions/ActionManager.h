#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scheduler/TargetTable.h"

namespace roost {

class Action;
class Node;

// Runs actions on their targets. The manager retains each action while it runs;
// targets are not retained (a node removes its actions on clean-up and when it is
// freed). A finished or removed action is stopped, which makes it forget its
// target.
//
// Actions may be added and removed from inside any action's callback: an action
// added during a frame takes its first step in the next one, and one removed
// during a frame takes no further step. Targets are updated in the order they were
// first given actions, each target's actions in the order they were added.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // The process-wide manager, made on first use and never destroyed. The director
  // drives it.
  static ActionManager& current();

  // Starts the action on the target at once (its first step comes with the next
  // update). `paused` applies when the target has no pause state yet; otherwise
  // the target's state wins. An action that is already running is not added again.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(Node* target);
  // The first action of the target with that tag.
  void removeActionByTag(int tag, Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t numberOfRunningActionsInTarget(const Node* target) const;

  // A paused target's actions stand still where they are. The mark is kept, even
  // for a target without actions, until it is resumed or all of its actions are
  // removed.
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  void update(float dt);

  // Steps taken by actions so far, for a director that draws only after
  // something may have changed.
  uint64_t getStepsTaken() const { return stepsTaken_; }
  // Whether a target that is not paused has an action to step.
  bool hasRunningActions() const;

  // Targets with actions or a pause mark (for leak checks).
  size_t targetCount() const { return table_.size(); }

 private:
  struct Entry {
    bool paused = false;
    std::vector<RefPtr<Action>> actions;
  };
  using Table = TargetTable<Node, Entry>;

  void detach(Node* target, const Action* action);
  void eraseIfIdle(Node* target);

  Table table_;
  uint64_t stepsTaken_ = 0;
};

}  // namespace roost
