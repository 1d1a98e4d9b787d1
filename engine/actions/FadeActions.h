#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace roost {

// Fades a target that has an opacity (implements ColorOpacity) to a fixed
// opacity, from whatever it has when started. Other targets are left alone.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  FadeTo* copy() const override { return new FadeTo(*this); }
  FadeTo* reverse() const override { return noReverse<FadeTo>("FadeTo"); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
  FadeTo(const FadeTo&) = default;

 private:
  uint8_t end_;
  uint8_t start_ = 255;
};

// Fades to full opacity from the current one; the reverse is FadeOut.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* copy() const override { return new FadeIn(*this); }
  FadeTo* reverse() const override;

 private:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
  FadeIn(const FadeIn&) = default;
};

// Fades to transparent from the current opacity; the reverse is FadeIn.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* copy() const override { return new FadeOut(*this); }
  FadeTo* reverse() const override;

 private:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
  FadeOut(const FadeOut&) = default;
};

}  // namespace roost
