#pragma once

#include "engine/input/TouchHandler.h"
#include "engine/input/TouchPhase.h"

namespace roost {

class Set;
class StandardTouchDelegate;

// A multi-touch registration: its delegate gets each phase's unswallowed touches
// as one set.
class StandardTouchHandler : public TouchHandler {
 public:
  static StandardTouchHandler* create(StandardTouchDelegate* delegate, int priority,
                                      uint64_t order);

  StandardTouchDelegate* getStandardDelegate() const { return standardDelegate_; }
  void handle(TouchPhase phase, Set* touches);

 protected:
  StandardTouchHandler(StandardTouchDelegate* delegate, int priority, uint64_t order);

 private:
  StandardTouchDelegate* standardDelegate_;
};

}  // namespace roost
