#pragma once

#include <cstdint>

#include "engine/base/Object.h"

namespace roost {

class TouchDelegate;

// A registration with the touch dispatcher: the delegate (not retained) and
// where it stands in the order. Handlers are ordered by priority, lower first,
// and by registration order among equal priorities.
class TouchHandler : public Object {
 public:
  TouchDelegate* getDelegate() const { return delegate_; }
  int getPriority() const { return priority_; }
  // Set once the handler has been removed; a dispatch that is under way skips it.
  bool isRemoved() const { return removed_; }

  bool goesBefore(const TouchHandler& other) const {
    return priority_ != other.priority_ ? priority_ < other.priority_ : order_ < other.order_;
  }

 protected:
  TouchHandler(TouchDelegate* delegate, int priority, uint64_t order)
      : delegate_(delegate), priority_(priority), order_(order) {}

 private:
  friend class TouchDispatcher;

  TouchDelegate* delegate_;
  int priority_;
  uint64_t order_;
  bool removed_ = false;
};

}  // namespace roost
