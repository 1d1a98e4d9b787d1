#pragma once

#include "engine/input/TouchDelegate.h"

namespace roost {

class Set;

// Receives every touch of a phase together (a set of `Touch`), minus the ones a
// swallowing targeted handler took.
class StandardTouchDelegate : public virtual TouchDelegate {
 public:
  virtual void touchesBegan(Set* /*touches*/) {}
  virtual void touchesMoved(Set* /*touches*/) {}
  virtual void touchesEnded(Set* /*touches*/) {}
  virtual void touchesCancelled(Set* /*touches*/) {}
};

}  // namespace roost
