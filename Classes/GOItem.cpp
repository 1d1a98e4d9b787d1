/*
 * Ties a button's count label and enabled state to the inventory and brackets each use. A
 * subclass's tap handler goes through beginUse, runs its effect and ends in endUse; between the
 * two, `inUse_` makes applyEnablingRule drop every refresh.
 */
#include "GOItem.h"

#include "ActionUtil.h"
#include "AudioManager.h"
#include "GOItemDelegate.h"
#include "Globals.h"
#include "Inventory.h"
#include "StringUtil.h"
#include "engine/actions/ScaleActions.h"
#include "engine/base/RefPtr.h"
#include "engine/widgets/Label.h"

namespace {

// The count's anchor: a little in from the picture's right edge, a little up
// from its bottom, so that it overlaps the corner.
const roost::Vec2 kAmountAnchor(0.8f, 0.4f);

}  // namespace

bool GOItem::initWithKey(const std::string& key, Selector selector) {
  roost::Label* amount = roost::Label::create("", kFontFile, kFontSize);
  if (!amount) return false;
  amount->setColor(kAmountColor);
  const std::string frame = util::stringWithFormat(kFrameFormat, key.c_str());
  if (!GOButtonWithLabel::init(frame, amount, std::move(selector))) return false;
  // updateUI looks the amount up by `key_` and writes it into the label, so both must be in place.
  // It also calls the subclass's updateEnabled, which thus runs before the subclass's own init is
  // done and must cope with that.
  key_ = key;
  updateUI();
  return true;
}

roost::FiniteTimeAction* GOItem::getActiveAction() const {
  const float half = getActiveDuration() / 2;
  return util::actionWithCompletion(
      util::actionWithPreparation(
          roost::ScaleTo::create(half, kActiveScale),
          [] { globals::audioManager()->playEffectWithName(kActiveEffect); }),
      roost::ScaleTo::create(half, 1));
}

void GOItem::repositionLabel() {
  roost::Node* label = getLabel();
  roost::Node* image = getNormalImage();
  if (!label || !image) return;
  label->setAnchorPoint(kAmountAnchor);
  // With the anchor at 0.8, a label 20 points wide reaches 16 points left of this spot and 4 right
  // of it.
  label->setPosition(image->getPosition().x + image->getContentSize().width,
                     image->getPosition().y);
}

void GOItem::updateUI() {
  setLabelString(util::stringWithFormat("%d", globals::inventory()->amountForItem(key_)));
  updateEnabled();
}

bool GOItem::hasInventory() const {
  return globals::inventory()->amountForItem(key_) > 0;
}

bool GOItem::use() {
  const bool used = globals::inventory()->useItem(key_, 1);
  if (used) updateUI();
  return used;
}

void GOItem::applyEnablingRule(bool enabled) {
  if (inUse_) return;
  setEnabled(enabled);
}

bool GOItem::beginUse() {
  if (inUse_) return false;
  inUse_ = true;
  if (delegate_) delegate_->itemWillStart(this);
  return true;
}

void GOItem::endUse(bool charge) {
  // The delegate may let go of the bar, and with it of this item.
  const roost::RefPtr<GOItem> keep(this);
  // Cleared before the refreshes below, which applyEnablingRule would otherwise ignore.
  inUse_ = false;
  if (delegate_) delegate_->itemDidFinish(this);
  if (charge) use();
  // use() refreshes only when a unit was taken; this covers a use that charged nothing.
  updateEnabled();
}
