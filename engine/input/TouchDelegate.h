#pragma once

namespace roost {

// Common base of the two kinds of touch delegate, so that an object that
// implements both (a layer, say) is one registration key for the dispatcher.
// Both interfaces inherit it virtually.
class TouchDelegate {
 public:
  virtual ~TouchDelegate() = default;
};

}  // namespace roost
