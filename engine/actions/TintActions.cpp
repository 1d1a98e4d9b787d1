/*
 * Adds a share of a signed change to each channel of the colour found at the start. TintTo works
 * out that change at each start and leaves the updates to TintBy. Both reach the colour through a
 * cast to ColorOpacity, which gives null for other targets.
 */
#include "engine/actions/TintActions.h"

#include "engine/node/ColorOpacity.h"
#include "engine/node/Node.h"

namespace roost {

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  return finishCreate(new TintBy(duration, deltaRed, deltaGreen, deltaBlue), true);
}

TintBy* TintBy::reverse() const {
  // Negating an int16_t gives an int, hence the casts back.
  return create(getDuration(), static_cast<int16_t>(-delta_.r), static_cast<int16_t>(-delta_.g),
                static_cast<int16_t>(-delta_.b));
}

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (auto* colored = dynamic_cast<ColorOpacity*>(target)) start_ = colored->getColor();
}

void TintBy::update(float progress) {
  auto* colored = dynamic_cast<ColorOpacity*>(getTarget());
  if (!colored) return;
  colored->setColor({colorByte(start_.r + delta_.r * progress),
                     colorByte(start_.g + delta_.g * progress),
                     colorByte(start_.b + delta_.b * progress)});
}

TintTo* TintTo::create(float duration, Color3B color) {
  return finishCreate(new TintTo(duration, color), true);
}

void TintTo::startWithTarget(Node* target) {
  TintBy::startWithTarget(target);
  const Color3B from = startColor();
  // Needs the start colour that TintBy has just read. From 255 to 0 the change is -255, which is
  // why changes are signed and wider than a byte.
  setDelta(static_cast<int16_t>(end_.r - from.r), static_cast<int16_t>(end_.g - from.g),
           static_cast<int16_t>(end_.b - from.b));
}

}  // namespace roost
