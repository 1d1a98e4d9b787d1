#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/RefPtr.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Geometry.h"
#include "engine/scheduler/Scheduler.h"

namespace roost {

class Action;
class Array;

// A node of the scene graph.
//
// Ownership: a node retains its children; the parent link is not retained.
// Children are kept in z order, lower first; children of equal z keep the order in
// which they were added (or last reordered).
//
// Running state: a node is running while it is part of the scene on screen. Only
// a running node runs its actions and timers; those added while it is not running
// wait, paused, until it enters. `onEnter` and `onExit` are also called directly
// by game code to take a node and everything under it out of the running state
// and put it back: actions and timers stop where they stand and go on from exactly
// there. Both are idempotent (entering a running node does nothing), so a
// subclass that must stay out (a paused clock, say) overrides `onEnter` and does
// not call the base while it wants to stay out.
//
// Adding a child to a running node enters the child; removing a running child
// exits it. `cleanup()` stops every action and timer of the node and its subtree;
// removal with clean-up calls it, and a freed node removes its own actions and
// timers, so nothing calls into a node after it is gone.
class Node : public Object {
 public:
  static constexpr int kInvalidTag = -1;

  static Node* create();
  ~Node() override;

  // --- Children
  // The z order and tag the child already has.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  // Refused with a log line: a null child, one that has a parent, this node or
  // one of its ancestors.
  virtual void addChild(Node* child, int zOrder, int tag);
  // The first child (in z order) with the tag, or null.
  Node* getChildByTag(int tag) const;
  // The children in z order; change them through the node only.
  const Array* getChildren() const { return children_; }
  size_t getChildrenCount() const;
  Node* getParent() const { return parent_; }
  // A node that is not a child is left alone, with a log line.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  // Moves the child to its new z order, after the children already there.
  virtual void reorderChild(Node* child, int zOrder);

  // --- Properties
  const Vec2& getPosition() const { return position_; }
  virtual void setPosition(Vec2 position) { position_ = position; }
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  // Normalised: (0, 0) is the lower left corner of the content, (1, 1) the upper
  // right. Rotation and scale turn about it, and the position places it, unless
  // the anchor is ignored for the position. Plain nodes use (0, 0).
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  virtual void setAnchorPoint(Vec2 anchorPoint) { anchorPoint_ = anchorPoint; }
  Vec2 getAnchorPointInPoints() const;
  // When set, the position places the lower left corner of the content instead
  // of the anchor (as for scenes and layers); rotation and scale still turn
  // about the anchor.
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
  virtual void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
  const Size& getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size size) { contentSize_ = size; }
  // The x scale; set both with `setScale`.
  float getScale() const { return scaleX_; }
  virtual void setScale(float scale);
  float getScaleX() const { return scaleX_; }
  virtual void setScaleX(float scale) { scaleX_ = scale; }
  float getScaleY() const { return scaleY_; }
  virtual void setScaleY(float scale) { scaleY_ = scale; }
  // Degrees, clockwise on screen.
  float getRotation() const { return rotation_; }
  virtual void setRotation(float degrees) { rotation_ = degrees; }
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  int getZOrder() const { return zOrder_; }
  // Reorders this node among its siblings when it has a parent.
  void setZOrder(int zOrder);
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // Not owned, never touched by the node.
  void* getUserData() const { return userData_; }
  void setUserData(void* userData) { userData_ = userData; }

  // --- Transforms
  AffineTransform nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // The same, with node coordinates measured from the anchor point.
  Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
  Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
  // The content rectangle (0, 0, width, height) in the parent's space: the
  // bounding box of its transformed corners.
  Rect boundingBox() const;

  // --- Running state
  bool isRunning() const { return running_; }
  // Marks the node running, enters its children and resumes its timers and actions.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  // Pauses its timers and actions, clears the running mark and exits its children.
  virtual void onExit();
  // Stops all actions and timers of this node and of every node under it.
  virtual void cleanup();

  // --- Drawing
  // Draws the subtree. `parentToWorld` maps the parent's space to design space
  // (the identity for the root). Nothing for an invisible node; otherwise the
  // children below z 0, then `draw`, then the other children, each with its
  // own transform on top of this node's. Drawing must not add, remove or
  // reorder nodes.
  virtual void visit(const AffineTransform& parentToWorld);
  // Draws this node alone; `nodeToWorld` maps its content space to design space.
  // Subclasses draw through the current renderer (engine/render).
  virtual void draw(const AffineTransform& /*nodeToWorld*/) {}

  // --- Actions
  // Answers the action (null stays null).
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t numberOfRunningActions() const;

  // --- Timers (see Scheduler for their timing)
  void schedule(const std::string& key, Scheduler::Callback callback, float interval = 0,
                unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
  void scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay);
  bool isScheduled(const std::string& key) const;
  void unschedule(const std::string& key);
  // Calls `update(dt)` every frame; lower priorities first.
  void scheduleUpdate(int priority = 0);
  void unscheduleUpdate();
  // Every timer and the per-frame update.
  void unscheduleAllSelectors();
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

 protected:
  Node();

 private:
  void insertChild(Node* child);
  void detachChild(Node* child, bool cleanup);
  std::vector<RefPtr<Node>> childrenSnapshot() const;

  Node* parent_ = nullptr;
  Array* children_;
  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  bool running_ = false;
  bool ignoreAnchorPointForPosition_ = false;
  int zOrder_ = 0;
  uint64_t arrival_ = 0;
  int tag_ = kInvalidTag;
  void* userData_ = nullptr;
};

}  // namespace roost
