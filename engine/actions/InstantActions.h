#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace roost {

// Makes the target visible; the reverse is Hide.
class Show : public ActionInstant {
 public:
  static Show* create();
  Show* copy() const override { return new Show(*this); }
  ActionInstant* reverse() const override;
  void update(float progress) override;

 private:
  Show() = default;
  Show(const Show&) = default;
};

// Makes the target invisible; the reverse is Show.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* copy() const override { return new Hide(*this); }
  ActionInstant* reverse() const override;
  void update(float progress) override;

 private:
  Hide() = default;
  Hide(const Hide&) = default;
};

// Calls a function that takes and answers nothing. A copy calls a copy of the
// same function; so does the reverse.
class CallFunc : public ActionInstant {
 public:
  // Null, with a log line, for an empty function.
  static CallFunc* create(std::function<void()> function);
  CallFunc* copy() const override { return new CallFunc(*this); }
  CallFunc* reverse() const override { return create(function_); }
  // Calls the function; a subclass's empty function calls nothing.
  void update(float progress) override;

 protected:
  explicit CallFunc(std::function<void()> function = nullptr) : function_(std::move(function)) {}
  CallFunc(const CallFunc&) = default;

  const std::function<void()>& getFunction() const { return function_; }
  void setFunction(std::function<void()> function) { function_ = std::move(function); }

 private:
  std::function<void()> function_;
};

// Removes the target from its parent, with clean-up unless asked otherwise. The
// target may be freed by this: it must be the last thing its action does.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* copy() const override { return new RemoveSelf(*this); }
  ActionInstant* reverse() const override { return noReverse<ActionInstant>("RemoveSelf"); }
  void update(float progress) override;

 private:
  explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
  RemoveSelf(const RemoveSelf&) = default;
  bool cleanup_;
};

}  // namespace roost
