/*
 * Ties a usable item to the bird string: it listens for deals and resizes to refresh its enabled
 * state, and prepares the sprite that flies to a bird. A concrete item installs its sprite before
 * beginStringUse, takes aim, and asks isStringAimedAt before it applies its effect.
 */
#include "GOStringItem.h"

#include "ActionUtil.h"
#include "GOBird.h"
#include "GOString.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/render/Sprite.h"

GOStringItem::~GOStringItem() {
  // The string does not retain its delegates and may live on.
  setString(nullptr);
}

bool GOStringItem::initWithString(GOString* string, const std::string& key) {
  setString(string);
  return initWithKey(key, [this](GOButton*) { itemCallback(); });
}

void GOStringItem::setString(GOString* string) {
  if (string == string_) return;
  // Taken off before the old string is released. The new string is not watched until setDelegate
  // is called.
  if (string_) string_->removeDelegate(this);
  roost::assignRetained(string_, string);
}

void GOStringItem::setDelegate(GOItemDelegate* delegate) {
  GOItem::setDelegate(delegate);
  if (string_) string_->addDelegate(this);
}

void GOStringItem::stringDidResetColors(GOString* /*string*/) {
  updateEnabled();
}

void GOStringItem::stringDidSetSize(GOString* /*string*/) {
  updateEnabled();
}

void GOStringItem::installSprite(roost::Sprite* sprite, int zOrder) {
  setSprite(sprite);
  if (!sprite) return;
  addChild(sprite, zOrder);
  sprite->setAnchorPoint({0.5f, 0.5f});
  setSpritePosition(
      {sprite->getContentSize().width * 0.5f, sprite->getContentSize().height * 0.5f});
  sprite->setPosition(spritePosition_);
  sprite->setVisible(false);
}

bool GOStringItem::beginStringUse() {
  // Comes first, so a refused use changes neither touch nor sprite.
  if (!beginUse()) return false;
  setIsTouchEnabled(false);
  runAction(getActiveAction());
  sprite_->setVisible(true);
  return true;
}

roost::FiniteTimeAction* GOStringItem::flightOnto(const GOBird* bird, float duration) const {
  const roost::Sprite* target = bird->getSprite();
  // The birds' batch node sits at the origin of the play layer, which is the
  // origin of the screen: the bird's position is its place on screen.
  const roost::Vec2 origin = getNormalImage()->convertToWorldSpaceAR({0, 0});
  // The target is read now, so the flight does not follow a bird that moves later. A bird at (300,
  // 400) and an origin of (100, 50) give a move to (200, 350).
  return util::actionWithPartner(roost::MoveTo::create(duration, target->getPosition() - origin),
                                 roost::ScaleTo::create(duration, target->getScale()));
}

void GOStringItem::takeAim() {
  aimedDeal_ = string_ ? string_->getDealCount() : 0;
  aimedSize_ = string_ ? string_->getSize() : 0;
}

// Aimed at deal 4 with size 5, a cut to 4 birds or a fifth deal gives false; a single recoloured
// bird goes unnoticed.
bool GOStringItem::isStringAimedAt() const {
  return string_ && string_->getDealCount() == aimedDeal_ && string_->getSize() == aimedSize_;
}
