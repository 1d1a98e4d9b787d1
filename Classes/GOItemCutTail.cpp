#include "GOItemCutTail.h"

#include "ActionUtil.h"
#include "Color.h"
#include "GOBird.h"
#include "GOString.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintActions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"

namespace {

// Under the button's images, which the copy replaces while it is out.
constexpr int kCopyZOrder = -1;
constexpr roost::Color3B kWhite{255, 255, 255};

}  // namespace

GOItemCutTail* GOItemCutTail::create(GOString* string) {
  auto* item = new GOItemCutTail();
  return roost::finishCreate(item, item->init(string));
}

bool GOItemCutTail::init(GOString* string) {
  if (!initWithString(string, kKey)) return false;
  auto* picture = dynamic_cast<roost::Sprite*>(getNormalImage());
  if (!picture) return false;
  installSprite(roost::Sprite::createWithTexture(picture->getTexture(), picture->getTextureRect(),
                                                 picture->isTextureRectRotated()),
                kCopyZOrder);
  if (!getSprite()) return false;
  updateEnabled();
  return true;
}

bool GOItemCutTail::canCutTail() const {
  return getString() && getString()->getSize() > 1;
}

void GOItemCutTail::updateEnabled() {
  applyEnablingRule(canCutTail() && hasInventory());
}

void GOItemCutTail::itemCallback() {
  if (!beginStringUse()) return;
  // The copy takes the colour of this string's tail.
  takeAim();
  getNormalImage()->setVisible(false);
  GOString* string = getString();
  const int tail = string->getSize() - 1;
  const auto color = static_cast<Color>(string->colorAtIndex(tail));
  getSprite()->runAction(util::actionWithCompletion(
      roost::TintTo::create(getActiveDuration(), COLOR3B(color)), [this] { flyToTail(); }));
}

bool GOItemCutTail::isTailStillThere() const {
  // Only a string changed behind the item's back fails this.
  if (!canCutTail()) {
    roost::logWarning("GOItemCutTail: the string has only one bird left; nothing cut");
    return false;
  }
  if (!isStringAimedAt()) {
    roost::logWarning("GOItemCutTail: the string changed under the cut; nothing cut");
    return false;
  }
  return true;
}

void GOItemCutTail::flyToTail() {
  if (!isTailStillThere()) {
    finish(false);
    return;
  }
  GOBird* tail = getString()->birdAtIndex(getString()->getSize() - 1);
  getSprite()->runAction(util::actionWithCompletion(flightOnto(tail, kFlightDuration),
                                                    [this, tail] { fadeTail(tail); }));
}

void GOItemCutTail::fadeTail(GOBird* tail) {
  // The fade runs on the bird's sprite, outside the item: it keeps the item
  // (and the bird) until it has run.
  const roost::RefPtr<GOItemCutTail> item(this);
  const roost::RefPtr<GOBird> bird(tail);
  tail->getSprite()->runAction(util::actionWithCompletion(
      roost::FadeTo::create(kFadeDuration, 0), [item, bird] { item->cutTail(bird.get()); }));
}

void GOItemCutTail::cutTail(GOBird* tail) {
  // The bird flown onto is still the tail unless the string changed meanwhile;
  // a bird that stays in the string must stay on show.
  const bool cut = isTailStillThere();
  if (cut) {
    getString()->setSize(getString()->getSize() - 1);
    tail->getSprite()->setVisible(false);
  }
  tail->getSprite()->setOpacity(255);
  roost::Sprite* copy = getSprite();
  copy->runAction(util::actionWithCompletion(
      roost::Spawn::create({roost::ScaleTo::create(kReturnDuration, 1),
                            roost::FadeTo::create(kReturnDuration, 0),
                            roost::MoveTo::create(kReturnDuration, getSpritePosition())}),
      [this, cut] { finish(cut); }));
}

void GOItemCutTail::finish(bool cut) {
  roost::Sprite* copy = getSprite();
  copy->setColor(kWhite);
  copy->setOpacity(255);
  copy->setVisible(false);
  getNormalImage()->setVisible(true);
  setIsTouchEnabled(true);
  endUse(cut);
}
