/*
 * Maps each touch that is down to a blade, which is also a child of the layer. A begin creates the
 * pair, moves feed it points, and an end, a cancel or the loss of touch input drops it from the
 * map. From then on only the layer holds the blade, until it has drained and removes itself.
 */
#include "BladeLayer.h"

#include "Blade.h"
#include "engine/base/Set.h"
#include "engine/input/Touch.h"

using roost::Set;
using roost::Touch;

BladeLayer* BladeLayer::create() {
  auto* layer = new BladeLayer();
  return roost::finishCreate(layer, layer->init());
}

bool BladeLayer::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void BladeLayer::touchesBegan(Set* touches) {
  for (roost::Object* object : *touches) {
    auto* touch = static_cast<Touch*>(object);
    Blade* blade = Blade::create(kTrailTexture, kTrailStroke, kTrailPointLimit);
    if (!blade) continue;
    addChild(blade);
    blade->setOpacity(kTrailOpacity);
    blade->setDrainInterval(kTrailDrainInterval);
    blade->push(convertToNodeSpace(touch->getLocation()));
    // A touch that begins twice without ending lets its first trail go.
    auto found = blades_.find(touch);
    // This must precede the overwrite below: the old blade would still drain, but without the
    // cleanup request it would stay a child, empty.
    if (found != blades_.end()) found->second.blade->autoCleanup();
    blades_[touch] = Trail{touch, blade};
  }
}

void BladeLayer::touchesMoved(Set* touches) {
  for (roost::Object* object : *touches) {
    auto* touch = static_cast<Touch*>(object);
    auto found = blades_.find(touch);
    // A finger can be down without a trail, for instance after touch input stopped.
    if (found == blades_.end()) continue;
    found->second.blade->push(convertToNodeSpace(touch->getLocation()));
  }
}

void BladeLayer::touchesEnded(Set* touches) {
  endTrails(touches);
}

void BladeLayer::touchesCancelled(Set* touches) {
  endTrails(touches);
}

Blade* BladeLayer::bladeForTouch(const Touch* touch) const {
  auto found = blades_.find(touch);
  return found == blades_.end() ? nullptr : found->second.blade.get();
}

// Each pass erases the first entry, so the loop starts again from `begin()` instead of advancing
// an iterator.
void BladeLayer::touchInputDidStop() {
  while (!blades_.empty()) endTrail(blades_.begin()->first);
}

void BladeLayer::endTrails(Set* touches) {
  for (roost::Object* object : *touches) endTrail(static_cast<const Touch*>(object));
}

void BladeLayer::endTrail(const Touch* touch) {
  auto found = blades_.find(touch);
  if (found == blades_.end()) return;
  // The drain interval is already set and stays: a full trail of 50 points needs 48 steps of 0.025
  // s, about 1.2 s, to go.
  found->second.blade->autoCleanup();
  blades_.erase(found);
}
