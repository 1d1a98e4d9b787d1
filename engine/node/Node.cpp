#include "engine/node/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"

namespace roost {

namespace {
// Order of arrival among siblings of equal z; process-wide so it never repeats.
uint64_t gArrivals = 0;
}  // namespace

Node* Node::create() {
  return finishCreate(new Node(), true);
}

Node::Node() : children_(Array::create()) {
  children_->retain();
}

Node::~Node() {
  Scheduler::current().unscheduleAllForTarget(this);
  ActionManager::current().removeAllActionsFromTarget(this);
  for (Object* child : *children_) static_cast<Node*>(child)->parent_ = nullptr;
  children_->release();
}

void Node::addChild(Node* child) {
  addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder) {
  addChild(child, zOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child || child->parent_) {
    logWarning("Node: addChild of a null node or of one that already has a parent");
    return;
  }
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == child) {
      logWarning("Node: addChild would make a node its own descendant");
      return;
    }
  }
  child->zOrder_ = zOrder;
  child->tag_ = tag;
  child->parent_ = this;
  insertChild(child);
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child) {
  child->arrival_ = ++gArrivals;
  // The newest arrival goes after every child of the same z.
  size_t index = 0;
  while (index < children_->count() &&
         objectAt<Node>(children_, index)->zOrder_ <= child->zOrder_) {
    ++index;
  }
  children_->insertObject(child, index);
}

Node* Node::getChildByTag(int tag) const {
  if (tag == kInvalidTag) {
    logWarning("Node: getChildByTag with the invalid tag");
    return nullptr;
  }
  for (Object* child : *children_) {
    if (static_cast<Node*>(child)->tag_ == tag) return static_cast<Node*>(child);
  }
  return nullptr;
}

size_t Node::getChildrenCount() const {
  return children_->count();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) {
    logWarning("Node: removeChild of a node that is not a child");
    return;
  }
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) {
    detachChild(child, cleanup);
  } else {
    logWarning("Node: removeChildByTag found no child with tag %d", tag);
  }
}

void Node::removeAllChildren(bool cleanup) {
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    if (child->parent_ == this) detachChild(child.get(), cleanup);
  }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  const RefPtr<Node> keep(child);
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  if (child->parent_ != this) return;  // its exit handling has already moved it
  child->parent_ = nullptr;
  children_->removeObject(child);
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) {
    logWarning("Node: reorderChild of a node that is not a child");
    return;
  }
  const RefPtr<Node> keep(child);
  children_->removeObject(child);
  child->zOrder_ = zOrder;
  insertChild(child);
}

void Node::setZOrder(int zOrder) {
  if (parent_) {
    parent_->reorderChild(this, zOrder);
  } else {
    zOrder_ = zOrder;
  }
}

std::vector<RefPtr<Node>> Node::childrenSnapshot() const {
  std::vector<RefPtr<Node>> snapshot;
  snapshot.reserve(children_->count());
  for (Object* child : *children_) snapshot.emplace_back(static_cast<Node*>(child));
  return snapshot;
}

// Enter and exit walk a snapshot of the children, skipping those that an earlier
// child's handling has taken away. Running is set before the children enter and
// cleared before they exit, so a child added meanwhile matches the parent.
void Node::onEnter() {
  if (running_) return;
  running_ = true;
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    if (child->parent_ == this) child->onEnter();
  }
  resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  if (!running_) return;
  pauseSchedulerAndActions();
  running_ = false;
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    if (child->parent_ == this) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  for (const RefPtr<Node>& child : childrenSnapshot()) child->cleanup();
}

void Node::visit(const AffineTransform& parentToWorld) {
  if (!visible_) return;
  const AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
  // Drawing must not change the tree, so the children are walked in place
  // (no copy per node and frame); the bound is read again at every step all the same.
  size_t index = 0;
  for (; index < children_->count() && objectAt<Node>(children_, index)->zOrder_ < 0; ++index) {
    objectAt<Node>(children_, index)->visit(toWorld);
  }
  draw(toWorld);
  for (; index < children_->count(); ++index) objectAt<Node>(children_, index)->visit(toWorld);
}

}  // namespace roost
