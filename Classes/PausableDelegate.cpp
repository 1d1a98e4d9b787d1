/*
 * Keeps one node under two views: as a Pausable for pausing and resuming, and as a node for
 * finding the parent and z order an overlay needs.
 */
#include "PausableDelegate.h"

#include "Pausable.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/node/Node.h"

void PausableDelegate::set(roost::Node* node, const char* source) {
  pausable_ = dynamic_cast<Pausable*>(node);
  ROOST_CHECK(pausable_ != nullptr, source, "setDelegate");
  node_ = node;
}

void PausableDelegate::pause() const {
  if (pausable_) pausable_->pause();
}

void PausableDelegate::resume() const {
  if (pausable_) pausable_->resume();
}

void PausableDelegate::addAbove(roost::Node* overlay, int above) const {
  roost::Node* parent = node_ ? node_->getParent() : nullptr;
  if (!parent) {
    roost::logWarning("overlay: the delegate has no parent to show it in");
    return;
  }
  // An overlay already in place is left alone, and its z order is not set again.
  if (overlay->getParent() == parent) return;
  // A node can have only one parent, so the old one is left first.
  if (overlay->getParent()) overlay->removeFromParentAndCleanup(false);
  parent->addChild(overlay, node_->getZOrder() + above);
}
