#pragma once

#include "engine/actions/Action.h"

namespace roost {

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
 public:
  FiniteTimeAction* copy() const override = 0;
  float getDuration() const { return duration_; }
  // A new autoreleased action that plays this one backwards, or null with a log
  // line for actions that have no reverse.
  virtual FiniteTimeAction* reverse() const;

 protected:
  // A negative duration is taken as 0, with a log line.
  explicit FiniteTimeAction(float duration);
  FiniteTimeAction(const FiniteTimeAction&) = default;

  // For overrides of `reverse` that answer a narrower type.
  template <class T>
  static T* noReverse(const char* actionName) {
    logNoReverse(actionName);
    return nullptr;
  }

 private:
  static void logNoReverse(const char* actionName);
  float duration_;
};

}  // namespace roost
