#pragma once

#include "engine/actions/ActionEase.h"

namespace roost {

// The easings of the game's animations. Each `create` answers null, with a log
// line, for a null action. The reverse of an in-easing is the out-easing of the
// reversed action and the other way round.

// Exponential: slow start, fast finish.
class EaseExponentialIn : public ActionEase {
 public:
  static EaseExponentialIn* create(ActionInterval* action);
  EaseExponentialIn* copy() const override { return new EaseExponentialIn(*this); }
  ActionEase* reverse() const override;
  float ease(float progress) const override;

 private:
  friend class ActionEase;
  using ActionEase::ActionEase;
  EaseExponentialIn(const EaseExponentialIn&) = default;
};

// Exponential: fast start, slow finish.
class EaseExponentialOut : public ActionEase {
 public:
  static EaseExponentialOut* create(ActionInterval* action);
  EaseExponentialOut* copy() const override { return new EaseExponentialOut(*this); }
  ActionEase* reverse() const override;
  float ease(float progress) const override;

 private:
  friend class ActionEase;
  using ActionEase::ActionEase;
  EaseExponentialOut(const EaseExponentialOut&) = default;
};

// Backs off below 0 before moving forward.
class EaseBackIn : public ActionEase {
 public:
  static EaseBackIn* create(ActionInterval* action);
  EaseBackIn* copy() const override { return new EaseBackIn(*this); }
  ActionEase* reverse() const override;
  float ease(float progress) const override;

 private:
  friend class ActionEase;
  using ActionEase::ActionEase;
  EaseBackIn(const EaseBackIn&) = default;
};

// Overshoots above 1 and settles back.
class EaseBackOut : public ActionEase {
 public:
  static EaseBackOut* create(ActionInterval* action);
  EaseBackOut* copy() const override { return new EaseBackOut(*this); }
  ActionEase* reverse() const override;
  float ease(float progress) const override;

 private:
  friend class ActionEase;
  using ActionEase::ActionEase;
  EaseBackOut(const EaseBackOut&) = default;
};

// Springs past the end and oscillates into it; a shorter period swings faster.
class EaseElasticOut : public ActionEase {
 public:
  static constexpr float kDefaultPeriod = 0.3f;
  // A period that is not positive is taken as the default, with a log line.
  static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
  EaseElasticOut* copy() const override { return new EaseElasticOut(*this); }
  float ease(float progress) const override;
  float getPeriod() const { return period_; }

 private:
  friend class ActionEase;
  explicit EaseElasticOut(ActionInterval* action) : ActionEase(action) {}
  EaseElasticOut(const EaseElasticOut&) = default;
  float period_ = kDefaultPeriod;
};

// Sine: gentle start.
class EaseSineIn : public ActionEase {
 public:
  static EaseSineIn* create(ActionInterval* action);
  EaseSineIn* copy() const override { return new EaseSineIn(*this); }
  ActionEase* reverse() const override;
  float ease(float progress) const override;

 private:
  friend class ActionEase;
  using ActionEase::ActionEase;
  EaseSineIn(const EaseSineIn&) = default;
};

// Sine: gentle finish.
class EaseSineOut : public ActionEase {
 public:
  static EaseSineOut* create(ActionInterval* action);
  EaseSineOut* copy() const override { return new EaseSineOut(*this); }
  ActionEase* reverse() const override;
  float ease(float progress) const override;

 private:
  friend class ActionEase;
  using ActionEase::ActionEase;
  EaseSineOut(const EaseSineOut&) = default;
};

// Sine: gentle start and finish.
class EaseSineInOut : public ActionEase {
 public:
  static EaseSineInOut* create(ActionInterval* action);
  EaseSineInOut* copy() const override { return new EaseSineInOut(*this); }
  ActionEase* reverse() const override;
  float ease(float progress) const override;

 private:
  friend class ActionEase;
  using ActionEase::ActionEase;
  EaseSineInOut(const EaseSineInOut&) = default;
};

}  // namespace roost
