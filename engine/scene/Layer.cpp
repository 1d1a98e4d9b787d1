/*
 * Keeps a layer's dispatcher registrations in step with whether it is running. The two enabled
 * flags record what is wanted; entering and leaving the scene act on them, and the setters act at
 * once only on a running layer.
 */
#include "engine/scene/Layer.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace roost {

Layer* Layer::create() {
  auto* layer = new Layer();
  return finishCreate(layer, layer->init());
}

bool Layer::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::current()->getWinSize());
  return true;
}

void Layer::registerWithTouchDispatcher() {
  Director::current()->getTouchDispatcher().addStandardDelegate(this, 0);
}

void Layer::unregisterFromTouchDispatcher() {
  Director::current()->getTouchDispatcher().removeDelegate(this);
  // Runs after the removal, so a subclass drops its tracked touches once the dispatcher no longer
  // lists this layer.
  touchInputDidStop();
}

void Layer::onEnter() {
  // Register before the children enter, so that a layer's own handler comes
  // before those its children add at the same priority.
  if (touchEnabled_) registerWithTouchDispatcher();
  Node::onEnter();
  if (keypadEnabled_) Director::current()->getKeypadDispatcher().addDelegate(this);
}

void Layer::onExit() {
  if (touchEnabled_) unregisterFromTouchDispatcher();
  if (keypadEnabled_) Director::current()->getKeypadDispatcher().removeDelegate(this);
  Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
  // An unchanged value stops here, so a running layer is not registered twice.
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  // Off stage only the flag changes; onEnter reads it later.
  if (!isRunning()) return;
  if (enabled) {
    registerWithTouchDispatcher();
  } else {
    unregisterFromTouchDispatcher();
  }
}

void Layer::setKeypadEnabled(bool enabled) {
  if (keypadEnabled_ == enabled) return;
  keypadEnabled_ = enabled;
  if (!isRunning()) return;
  auto& keypad = Director::current()->getKeypadDispatcher();
  if (enabled) {
    keypad.addDelegate(this);
  } else {
    keypad.removeDelegate(this);
  }
}

}  // namespace roost
