/*
 * Blends the target's opacity from the value read at the start to a fixed end, which FadeIn sets
 * to 255 and FadeOut to 0.
 */
#include "engine/actions/FadeActions.h"

#include <cmath>

#include "engine/node/ColorOpacity.h"
#include "engine/node/Node.h"

namespace roost {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return finishCreate(new FadeTo(duration, opacity), true);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (auto* colored = dynamic_cast<ColorOpacity*>(target)) start_ = colored->getOpacity();
}

void FadeTo::update(float progress) {
  auto* colored = dynamic_cast<ColorOpacity*>(getTarget());
  if (!colored) return;
  // The bytes widen to int before the subtraction, so a fade from 255 to 0 has a difference of
  // -255 and reaches 127.5 at half progress.
  colored->setOpacity(colorByte(start_ + (end_ - start_) * progress));
}

FadeIn* FadeIn::create(float duration) {
  return finishCreate(new FadeIn(duration), true);
}

FadeTo* FadeIn::reverse() const {
  return FadeOut::create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
  return finishCreate(new FadeOut(duration), true);
}

FadeTo* FadeOut::reverse() const {
  return FadeIn::create(getDuration());
}

}  // namespace roost
