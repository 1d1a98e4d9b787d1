#pragma once

#include "engine/base/Object.h"

namespace roost {

class Node;

// Something that changes a node over time. The action manager drives it:
// `startWithTarget` once, then `step(dt)` every frame until `isDone()`, then
// `stop()`. Composite actions drive their parts through `update(progress)`.
//
// An action runs on one target at a time; to run the same animation on several
// nodes run copies. Targets are not retained: removing an action (or finishing
// it) calls `stop()`, which forgets the target, so nothing calls into a node
// after it is gone. Subclasses must not touch the target after calling out to
// game code (a callback may stop the action or free the node); `getTarget()`
// answers null once the action has been stopped.
class Action : public Object {
 public:
  static constexpr int kInvalidTag = -1;

  // A new action of the same configuration that has not run, count 1, owned by
  // the caller. The tag is copied; the run state is not.
  Action* copy() const override = 0;

  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual void step(float dt) = 0;
  // Progress from 0 (start) to 1 (end); easings may pass values outside [0, 1].
  void update(float progress) override;
  virtual bool isDone() const = 0;

  // The node the action is running on, or null when it is not running.
  Node* getTarget() const { return target_; }
  // The node the action was last started on; kept after it stops.
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;
  Action(const Action& other);

 private:
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
};

}  // namespace roost
