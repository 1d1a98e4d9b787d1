/*
 * Pulses a mask with a hole over the board, together with a tick. init() draws the mask once
 * between begin() and end() and leaves it hidden; remind() shows it and runs an endless action on
 * it, which stopRemind() takes away again.
 */
#include "GOReminder.h"

#include "ActionUtil.h"
#include "AudioManager.h"
#include "GOBoard.h"
#include "Globals.h"
#include "MaskLayer.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

GOReminder* GOReminder::create(roost::Color4B color, GOBoard* board) {
  auto* reminder = new GOReminder();
  return roost::finishCreate(reminder, reminder->init(color, board));
}

bool GOReminder::init(roost::Color4B color, GOBoard* board) {
  MaskLayer* mask = MaskLayer::create(color);
  if (!mask) return false;
  // The mask is held twice, retained here and as a child below, so mask_ stays valid even if the
  // child is removed.
  setMask(mask);
  addChild(mask);
  mask->begin();
  if (board) {
    mask->scratchOff(board->getRect());
  } else {
    roost::logWarning("GOReminder: no board; the whole window is covered");
  }
  mask->end();
  mask->setVisible(false);
  return true;
}

GOReminder::~GOReminder() {
  roost::assignRetained(mask_, static_cast<MaskLayer*>(nullptr));
}

void GOReminder::setMask(MaskLayer* mask) {
  roost::assignRetained(mask_, mask);
}

void GOReminder::remind() {
  if (!mask_) return;
  mask_->setVisible(true);
  mask_->setOpacity(0);
  // One cycle lasts 0.7 + 0.3 = 1 second. The tick comes 0.1 seconds into it.
  roost::FiniteTimeAction* pulse = roost::Sequence::create(
      {roost::FadeTo::create(kFadeInDuration, 255), roost::FadeTo::create(kFadeOutDuration, 0)});
  roost::FiniteTimeAction* tick = util::actionWithDelay(
      [] { globals::audioManager()->playEffectWithName(kTickEffect); }, kSoundDelay);
  mask_->runAction(util::actionWithRepeat(util::actionWithPartner(pulse, tick), -1));
}

void GOReminder::stopRemind() {
  if (!mask_) return;
  // The tick is part of the mask's action, so this silences it too.
  mask_->stopAllActions();
  mask_->setVisible(false);
}
