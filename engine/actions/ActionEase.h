#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace roost {

// Runs another action along a curve of its progress. Every curve maps 0 to 0 and
// 1 to 1 exactly (the ends are passed through untouched); in between some leave
// [0, 1] (back and elastic easings overshoot).
class ActionEase : public ActionInterval {
 public:
  ActionEase* copy() const override = 0;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;
  ActionInterval* getInnerAction() const { return inner_.get(); }
  // The curve, for progress strictly between 0 and 1.
  virtual float ease(float progress) const = 0;

 protected:
  explicit ActionEase(ActionInterval* action);
  ActionEase(const ActionEase& other);

  // Ends a `create`: null, with a log line naming the easing, for a null action.
  template <class T>
  static T* finishEase(ActionInterval* action, const char* easeName) {
    if (!action) {
      logNullAction(easeName);
      return nullptr;
    }
    return finishCreate(new T(action), true);
  }
  // The reverse of an easing: `Reversed` around the reversed inner action, or null.
  template <class Reversed>
  Reversed* reverseAs() const {
    ActionInterval* backwards = reversedInner();
    return backwards ? Reversed::create(backwards) : nullptr;
  }

 private:
  ActionInterval* reversedInner() const;
  static void logNullAction(const char* easeName);
  RefPtr<ActionInterval> inner_;
};

}  // namespace roost
