#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/math/Geometry.h"

namespace roost {

// Shifts the colour of a target that implements ColorOpacity by fixed amounts per
// channel (each result clamped to 0..255). Other targets are left alone.
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  TintBy* copy() const override { return new TintBy(*this); }
  TintBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  TintBy(float duration, int16_t red, int16_t green, int16_t blue)
      : ActionInterval(duration), delta_{red, green, blue} {}
  TintBy(const TintBy&) = default;
  Color3B startColor() const { return start_; }
  void setDelta(int16_t red, int16_t green, int16_t blue) { delta_ = {red, green, blue}; }

 private:
  struct Delta {
    int16_t r, g, b;
  };
  Delta delta_;
  Color3B start_;
};

// Tints such a target to a fixed colour, from whatever colour it has when started.
class TintTo : public TintBy {
 public:
  static TintTo* create(float duration, Color3B color);
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
  }
  TintTo* copy() const override { return new TintTo(*this); }
  TintBy* reverse() const override { return noReverse<TintBy>("TintTo"); }
  void startWithTarget(Node* target) override;

 private:
  TintTo(float duration, Color3B color) : TintBy(duration, 0, 0, 0), end_(color) {}
  TintTo(const TintTo&) = default;
  Color3B end_;
};

}  // namespace roost
