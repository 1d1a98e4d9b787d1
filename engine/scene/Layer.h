#pragma once

#include "engine/input/KeypadDelegate.h"
#include "engine/input/StandardTouchDelegate.h"
#include "engine/input/TargetedTouchDelegate.h"
#include "engine/node/Node.h"

namespace roost {

// A full-screen node that can receive touches and the back key.
//
// While touch handling is on and the layer is running it is registered with
// the director's touch dispatcher; `registerWithTouchDispatcher` chooses how
// (multi-touch at priority 0 unless a subclass registers otherwise). The same
// holds for the back key and the keypad dispatcher. Switching either on or off
// while running registers or unregisters at once.
class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate {
 public:
  static Layer* create();

  void onEnter() override;
  void onExit() override;

  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }
  void setKeypadEnabled(bool enabled);

  // Called when the layer must register for touches.
  virtual void registerWithTouchDispatcher();
  // Called once the layer has stopped hearing touches (touch handling switched
  // off while running, or the layer leaving the scene with it on). Touches that
  // are still down then never end or cancel here; a layer that follows touches
  // lets them go in this call as it would let cancelled ones go.
  virtual void touchInputDidStop() {}

  bool touchBegan(Touch* /*touch*/) override { return false; }

 protected:
  Layer() = default;
  bool init();

 private:
  void unregisterFromTouchDispatcher();

  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
};

}  // namespace roost
