/*
 * Runs one use of the item as a chain of callbacks: the tap fades the egg in, flyToBird() picks
 * the target and starts the flight, land() checks that the string is still the one aimed at, and
 * finish() applies the change. Every branch after the fade ends in finish(), which restores the
 * button and closes the use, with or without a bird turned.
 */
#include "GOItemOmniEgg.h"

#include "ActionUtil.h"
#include "Color.h"
#include "GOBird.h"
#include "GOString.h"
#include "engine/actions/FadeActions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace {

// Over the button's images: the egg shows on top of the picture.
constexpr int kEggZOrder = 0;
// The egg's end when it turns no bird.
constexpr int kNoBird = -1;

}  // namespace

GOItemOmniEgg* GOItemOmniEgg::create(GOString* string) {
  auto* item = new GOItemOmniEgg();
  return roost::finishCreate(item, item->init(string));
}

bool GOItemOmniEgg::init(GOString* string) {
  if (!initWithString(string, kKey)) return false;
  installSprite(roost::Sprite::createWithSpriteFrameName(kEggFrame), kEggZOrder);
  if (!getSprite()) return false;
  updateEnabled();
  return true;
}

// For a string of omni, red, omni this gives 1; for two omni birds it gives 2, an index past the
// end, so callers must compare the result with the size before using it.
int GOItemOmniEgg::nonOmniColorIndex() const {
  const GOString* string = getString();
  if (!string) return 0;
  const int size = string->getSize();
  for (int i = 0; i < size; ++i) {
    if (string->colorAtIndex(i) != COLOR_OMNI) return i;
  }
  return size;
}

void GOItemOmniEgg::updateEnabled() {
  // The string is tested first because a missing one also yields 0, which would look like a valid
  // index.
  applyEnablingRule(getString() && nonOmniColorIndex() < getString()->getSize() && hasInventory());
}

void GOItemOmniEgg::itemCallback() {
  if (!beginStringUse()) return;
  getSprite()->setOpacity(0);
  getSprite()->runAction(util::actionWithCompletion(roost::FadeTo::create(getActiveDuration(), 255),
                                                    [this] { flyToBird(); }));
}

void GOItemOmniEgg::flyToBird() {
  // The egg aims once it has faded in, at the string as it is then.
  const int index = nonOmniColorIndex();
  const GOBird* bird = index < getString()->getSize() ? getString()->birdAtIndex(index) : nullptr;
  if (!bird) {
    // Only a string changed behind the item's back gets here.
    roost::logWarning("GOItemOmniEgg: no bird left to turn omni");
    // The use must be closed even without a target, or the item would stay marked as in use and
    // ignore further taps.
    finish(kNoBird);
    return;
  }
  // The aim is taken together with the index, so land() can tell whether that index still means
  // the same bird.
  takeAim();
  getSprite()->runAction(util::actionWithCompletion(flightOnto(bird, kFlightDuration),
                                                    [this, index] { land(index); }));
}

void GOItemOmniEgg::land(int index) {
  if (isStringAimedAt()) {
    finish(index);
    return;
  }
  roost::logWarning("GOItemOmniEgg: the string changed under the egg; nothing turned");
  finish(kNoBird);
}

void GOItemOmniEgg::finish(int index) {
  GOString* string = getString();
  const bool turned = index != kNoBird;
  if (turned) string->setColor(COLOR_OMNI, index, true);
  string->selectIndex(0, true);
  roost::Sprite* egg = getSprite();
  egg->setVisible(false);
  // The flight leaves the egg away from the button, so its place and scale are put back for the
  // next use.
  egg->setPosition(getSpritePosition());
  egg->setScale(1);
  setIsTouchEnabled(true);
  endUse(turned);
}
