/*
 * Supplies the curves that bend linear progress into eased progress, one `ease` function per
 * class. The in and out curves mirror each other, out(t) = 1 - in(1 - t), which is why each pair
 * can reverse into its partner. The in-out sine is its own mirror image and reverses to its own
 * class.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/base/Log.h"

namespace roost {

namespace {

constexpr double kPi = 3.14159265358979323846;
// How far the back easings swing past their ends (about 10 %).
constexpr double kBackOvershoot = 1.70158;

// Normalised so that it is exactly 0 at 0 and 1 at 1, with no jump at the start.
double exponentialIn(double t) {
  // 1023 is 2^10 - 1, the numerator's value at t = 1. At t = 0.5 the result is 31 / 1023, about
  // 0.03.
  return (std::exp2(10 * t) - 1) / 1023;
}

}  // namespace

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
  return finishEase<EaseExponentialIn>(action, "EaseExponentialIn");
}
ActionEase* EaseExponentialIn::reverse() const {
  return reverseAs<EaseExponentialOut>();
}
float EaseExponentialIn::ease(float t) const {
  return static_cast<float>(exponentialIn(t));
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
  return finishEase<EaseExponentialOut>(action, "EaseExponentialOut");
}
ActionEase* EaseExponentialOut::reverse() const {
  return reverseAs<EaseExponentialIn>();
}
float EaseExponentialOut::ease(float t) const {
  // The in curve read from its far end: at t = 0.5 about 1 - 0.03 = 0.97.
  return static_cast<float>(1 - exponentialIn(1.0 - t));
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
  return finishEase<EaseBackIn>(action, "EaseBackIn");
}
ActionEase* EaseBackIn::reverse() const {
  return reverseAs<EaseBackOut>();
}
float EaseBackIn::ease(float t) const {
  const double s = kBackOvershoot;
  // The bracket is negative until t = s / (s + 1), about 0.63, and the value stays below 0 until
  // then: about -0.088 at t = 0.5.
  return static_cast<float>(t * t * ((s + 1) * t - s));
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
  return finishEase<EaseBackOut>(action, "EaseBackOut");
}
ActionEase* EaseBackOut::reverse() const {
  return reverseAs<EaseBackIn>();
}
float EaseBackOut::ease(float t) const {
  const double s = kBackOvershoot;
  const double u = t - 1.0;
  // `u` runs from -1 to 0, which mirrors the in curve: at t = 0.5 the result is about 1.088.
  return static_cast<float>(u * u * ((s + 1) * u + s) + 1);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
  EaseElasticOut* ease = finishEase<EaseElasticOut>(action, "EaseElasticOut");
  if (!ease) return nullptr;
  // The ease already has the default period from its construction, so only a positive value
  // replaces it; NaN fails this test too.
  if (period > 0) {
    ease->period_ = period;
  } else {
    logWarning("EaseElasticOut: period %.3f is not positive, using %.1f",
               static_cast<double>(period), static_cast<double>(kDefaultPeriod));
  }
  return ease;
}
float EaseElasticOut::ease(float t) const {
  const double p = period_;
  // The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0. The power
  // halves the swing with every tenth of the progress, down to 1/1024 at the end.
  return static_cast<float>(std::exp2(-10.0 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1);
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
  return finishEase<EaseSineIn>(action, "EaseSineIn");
}
ActionEase* EaseSineIn::reverse() const {
  return reverseAs<EaseSineOut>();
}
float EaseSineIn::ease(float t) const {
  return static_cast<float>(1 - std::cos(t * kPi / 2));
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
  return finishEase<EaseSineOut>(action, "EaseSineOut");
}
ActionEase* EaseSineOut::reverse() const {
  return reverseAs<EaseSineIn>();
}
float EaseSineOut::ease(float t) const {
  return static_cast<float>(std::sin(t * kPi / 2));
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
  return finishEase<EaseSineInOut>(action, "EaseSineInOut");
}
ActionEase* EaseSineInOut::reverse() const {
  return reverseAs<EaseSineInOut>();
}
float EaseSineInOut::ease(float t) const {
  // Half a cosine wave scaled to 0..1: about 0.15 at t = 0.25 and 0.85 at t = 0.75.
  return static_cast<float>((1 - std::cos(t * kPi)) / 2);
}

}  // namespace roost
