#pragma once

#include "engine/input/KeyEvent.h"

namespace roost {

// Receives the device's hardware keys and, where there is a keyboard, its
// other keys.
class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
  virtual void keyPressed(const KeyEvent& /*key*/) {}
};

}  // namespace roost
