/*
 * Keeps three caller-supplied nodes in step with one number held between two bounds. Code, range
 * changes and touches all go through `setValue`, which clamps, lays out the nodes and then reports
 * a change. `updateRegistration` derives the dispatcher registration from the running and
 * touch-enabled states. A claimed touch stays in `trackedTouch_` until it ends, is cancelled, or
 * the slider is disabled or unregistered; until then other touches are ignored.
 */
#include "engine/ui/ControlSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NodeVisibility.h"

namespace roost {

ControlSlider* ControlSlider::create(Node* track, Node* fill, Node* thumb) {
  auto* slider = new ControlSlider();
  return finishCreate(slider, slider->init(track, fill, thumb));
}

ControlSlider::~ControlSlider() {
  if (registered_) Director::current()->getTouchDispatcher().removeDelegate(this);
}

bool ControlSlider::init(Node* track, Node* fill, Node* thumb) {
  if (!track || !fill || !thumb) {
    logWarning("ControlSlider: the track, the filled part and the thumb are all required");
    return false;
  }
  // Each role sets its own anchor and position, so a node in two roles would lose the first.
  if (track == fill || track == thumb || fill == thumb) {
    logWarning("ControlSlider: the track, the filled part and the thumb must be three nodes");
    return false;
  }
  track_ = track;
  fill_ = fill;
  thumb_ = thumb;
  const Size trackSize = track->getContentSize();
  // Measured once, here; `fabs` keeps a mirrored track's size positive: 200 wide at scale -0.5
  // gives 100.
  setContentSize({trackSize.width * std::fabs(track->getScaleX()),
                  trackSize.height * std::fabs(track->getScaleY())});
  setAnchorPoint({0.5f, 0.5f});
  track->setAnchorPoint({0.5f, 0.5f});
  fill->setAnchorPoint({0, 0.5f});
  thumb->setAnchorPoint({0.5f, 0.5f});
  addChild(track, 0);
  addChild(fill, 1);
  addChild(thumb, 2);
  layout();
  return true;
}

float ControlSlider::getShare() const {
  const float range = maximumValue_ - minimumValue_;
  if (range <= 0) return 0;
  return std::clamp((value_ - minimumValue_) / range, 0.0f, 1.0f);
}

void ControlSlider::setValue(float value) {
  // NaN compares false with both bounds, so the clamp would let it through to the node positions.
  if (std::isnan(value)) {
    logWarning("ControlSlider: setValue ignores a value that is not a number");
    return;
  }
  const float clamped = std::clamp(value, minimumValue_, maximumValue_);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Needed even for an unchanged value: 5 in 0 … 10 has share 0.5, but after the maximum becomes
  // 20 it has 0.25, with no callback.
  layout();
  if (changed && valueChanged_) {
    // The callback may remove the slider from its parent.
    RefPtr<ControlSlider> keep(this);
    // A copy, so the callback can replace `valueChanged_` while it runs.
    Callback callback = valueChanged_;
    callback(this);
  }
}

void ControlSlider::setMinimumValue(float minimum) {
  minimumValue_ = minimum;
  // `std::clamp` needs minimum ≤ maximum, so the other bound moves first: 0 … 1 with a new minimum
  // of 3 becomes 3 … 3.
  maximumValue_ = std::max(maximumValue_, minimum);
  setValue(value_);
}

void ControlSlider::setMaximumValue(float maximum) {
  maximumValue_ = maximum;
  minimumValue_ = std::min(minimumValue_, maximum);
  setValue(value_);
}

float ControlSlider::valueForLocation(Vec2 worldPoint) const {
  const float width = getContentSize().width;
  const float x = convertToNodeSpace(worldPoint).x;
  const float share = width > 0 ? std::clamp(x / width, 0.0f, 1.0f) : 0.0f;
  return minimumValue_ + share * (maximumValue_ - minimumValue_);
}

void ControlSlider::layout() {
  const Size size = getContentSize();
  const float share = getShare();
  track_->setPosition(size.width / 2, size.height / 2);
  fill_->setPosition(0, size.height / 2);
  showShare(fill_.get(), share);
  thumb_->setPosition(share * size.width, size.height / 2);
}

void ControlSlider::showShare(Node* fill, float share) {
  const float fillWidth = fill->getContentSize().width;
  // With share 0.25, a slider 200 wide and a fill 50 wide, the scale is 1. A fill without width
  // gets 0 instead of a division by zero.
  fill->setScaleX(fillWidth > 0 ? share * getContentSize().width / fillWidth : 0);
}

bool ControlSlider::isOnSlider(Vec2 worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  const Size size = getContentSize();
  if (Rect(0, 0, size.width, size.height).containsPoint(local)) return true;
  // Where the thumb is, and where it would be at either end: a press just
  // past an end is a press on that end's value, not on what lies behind.
  Rect thumb = thumb_->boundingBox();
  if (thumb.containsPoint(local)) return true;
  // A thumb 40 wide centred at 50 starts at 30; less the centre it starts at -20 (left end), then
  // at 180 on a slider 200 wide (right end).
  const float centre = thumb.origin.x + thumb.size.width / 2;
  thumb.origin.x -= centre;
  if (thumb.containsPoint(local)) return true;
  thumb.origin.x += size.width;
  return thumb.containsPoint(local);
}

void ControlSlider::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (auto* item = dynamic_cast<MenuItem*>(thumb_.get())) item->setEnabled(enabled);
  if (!enabled) endTracking();
}

void ControlSlider::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  updateRegistration();
}

void ControlSlider::setTouchPriority(int priority) {
  touchPriority_ = priority;
  if (registered_) Director::current()->getTouchDispatcher().setPriority(priority, this);
}

void ControlSlider::updateRegistration() {
  const bool wanted = isRunning() && touchEnabled_;
  if (wanted == registered_) return;
  TouchDispatcher& dispatcher = Director::current()->getTouchDispatcher();
  if (wanted) {
    // Holds the dispatcher's answer, so a refused registration is tried again on the next call.
    registered_ = dispatcher.addTargetedDelegate(this, touchPriority_, true);
  } else {
    endTracking();
    dispatcher.removeDelegate(this);
    registered_ = false;
  }
}

void ControlSlider::onEnter() {
  Node::onEnter();
  updateRegistration();
}

void ControlSlider::onExit() {
  // The base class goes first because `updateRegistration` reads `isRunning()`.
  Node::onExit();
  updateRegistration();
}

void ControlSlider::setThumbSelected(bool selected) {
  auto* item = dynamic_cast<MenuItem*>(thumb_.get());
  if (!item) return;
  if (selected) {
    item->selected();
  } else {
    item->unselected();
  }
}

void ControlSlider::endTracking() {
  if (!trackedTouch_) return;
  trackedTouch_ = nullptr;
  setThumbSelected(false);
}

bool ControlSlider::touchBegan(Touch* touch) {
  if (trackedTouch_ || !enabled_ || !isVisibleWithAncestors(this)) return false;
  if (!isOnSlider(touch->getLocation())) return false;
  // Set before the value, so the callback already sees `isTracking()` as true and may end the
  // tracking by disabling the slider.
  trackedTouch_ = touch;
  setThumbSelected(true);
  setValue(valueForLocation(touch->getLocation()));
  return true;
}

void ControlSlider::touchMoved(Touch* touch) {
  if (touch != trackedTouch_) return;
  setValue(valueForLocation(touch->getLocation()));
}

void ControlSlider::touchEnded(Touch* touch) {
  if (touch != trackedTouch_) return;
  // The callback may drop the last other reference, and `endTracking` still needs the members.
  RefPtr<ControlSlider> keep(this);
  setValue(valueForLocation(touch->getLocation()));
  endTracking();
}

// The value stays where the last move left it; nothing is rolled back.
void ControlSlider::touchCancelled(Touch* touch) {
  if (touch != trackedTouch_) return;
  endTracking();
}

}  // namespace roost
