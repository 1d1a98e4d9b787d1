/*
 * Runs one use of the egg as a chain of steps: fade in over the button, fly to the target bird,
 * change its colour. Each step starts from the completion of the one before, and finish() closes
 * the use whether or not a bird changed. The target is looked up after the fade, not at the press,
 * and the index found then is carried through the flight.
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

// A missing string gives 0, which looks like a real index, so updateEnabled() tests the string
// first. For omni, omni, red the result is 2; for three omni birds it is 3, an index no bird has.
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
  applyEnablingRule(getString() && nonOmniColorIndex() < getString()->getSize() && hasInventory());
}

void GOItemOmniEgg::itemCallback() {
  if (!beginStringUse()) return;
  // FadeTo starts from the present opacity, so without this an opaque egg would show no fade.
  getSprite()->setOpacity(0);
  getSprite()->runAction(util::actionWithCompletion(roost::FadeTo::create(getActiveDuration(), 255),
                                                    [this] { flyToBird(); }));
}

void GOItemOmniEgg::flyToBird() {
  const int index = nonOmniColorIndex();
  const GOBird* bird = index < getString()->getSize() ? getString()->birdAtIndex(index) : nullptr;
  if (!bird) {
    // Only a string changed behind the item's back gets here.
    roost::logWarning("GOItemOmniEgg: no bird left to turn omni");
    finish(index);
    return;
  }
  getSprite()->runAction(util::actionWithCompletion(flightOnto(bird, kFlightDuration),
                                                    [this, index] { finish(index); }));
}

void GOItemOmniEgg::finish(int index) {
  GOString* string = getString();
  // An index equal to the size means that no bird was left: no colour changes and endUse() is told
  // so.
  const bool turned = index < string->getSize();
  if (turned) string->setColor(COLOR_OMNI, index, true);
  string->selectIndex(0, true);
  roost::Sprite* egg = getSprite();
  // The same sprite serves the next use, so it is hidden and put back where the flight took it
  // from.
  egg->setVisible(false);
  egg->setPosition(getSpritePosition());
  egg->setScale(1);
  setIsTouchEnabled(true);
  endUse(turned);
}
