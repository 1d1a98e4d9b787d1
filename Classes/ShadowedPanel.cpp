/*
 * Shows a panel and its shadow over a paused node, and takes both away again when that node
 * resumes. initWithShadow has to succeed before setDelegate, because showing the panel uses the
 * shadow without a null check. setDelegate stores the node and runs pauseDelegate, which places
 * the two layers and then animates them. Closing goes through resumeDelegate, either directly or
 * after a button's pulse.
 */
#include "ShadowedPanel.h"

#include "ActionUtil.h"
#include "GOButtonWithLabel.h"
#include "LabelUtil.h"
#include "RoundedRectangle.h"
#include "engine/actions/EaseActions.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"

namespace {

constexpr int kDialogFontSize = 26;
constexpr roost::Color3B kDialogButtonColor{255, 255, 255};
constexpr roost::Color3B kDialogTextColor{52, 104, 44};

}  // namespace

ShadowedPanel::~ShadowedPanel() {
  setShadow(nullptr);
}

void ShadowedPanel::setShadow(roost::ColorLayer* shadow) {
  roost::assignRetained(shadow_, shadow);
}

bool ShadowedPanel::initWithShadow(roost::Color4B shadowColor) {
  if (!roost::Layer::init()) return false;
  setShadow(roost::ColorLayer::create(shadowColor));
  if (!shadow_) return false;
  const roost::Size window = roost::Director::current()->getWinSize();
  setPosition(window.width / 2, window.height / 2);
  setAnchorPoint({0, 0});
  return true;
}

void ShadowedPanel::setDelegate(roost::Node* delegate) {
  delegate_.set(delegate, sourceFile());
  // A virtual call, so a subclass that overrides pauseDelegate also changes what happens here.
  pauseDelegate();
}

void ShadowedPanel::pauseDelegate() {
  showOverDelegate();
  appear(kAppearDuration);
}

void ShadowedPanel::closeAfterPulse(GOButton* button) {
  // With the keypad off, the back key cannot close the panel during the pulse, which would run
  // resumeDelegate a second time when the block fires.
  setKeypadEnabled(false);
  button->runActiveBlock([this] { resumeDelegate(); });
}

void ShadowedPanel::showOverDelegate() {
  delegate_.pause();
  delegate_.addAbove(shadow_, 1);
  delegate_.addAbove(this, 2);
}

void ShadowedPanel::appear(float duration) {
  // Both layers are hidden before their actions start, so neither shows at full strength or size
  // first.
  shadow_->setVisible(false);
  shadow_->runAction(util::fadeIn(shadow_, duration));
  setVisible(false);
  runAction(roost::EaseBackOut::create(util::scaleIn(this, duration)));
}

void ShadowedPanel::removeWithShadow() {
  // Leaving the parent may drop the last outside reference to the panel; this one keeps it alive
  // until the function returns.
  const roost::RefPtr<ShadowedPanel> self(this);
  if (shadow_) shadow_->removeFromParentAndCleanup(true);
  removeFromParentAndCleanup(true);
}

void ShadowedPanel::resumeDelegate() {
  // Removing the panel may free it; the delegate is resumed all the same.
  const roost::RefPtr<ShadowedPanel> self(this);
  removeWithShadow();
  delegate_.resume();
}

GOButtonWithLabel* ShadowedPanel::createPanelButton(roost::Color3B color, roost::Size size,
                                                    roost::Node* label,
                                                    GOButton::Selector selector) {
  RoundedRectangle* picture = RoundedRectangle::create(color, 255);
  // A null label, as from a failed Label::create in createDialogButton, ends here with a null
  // button.
  if (!picture || !label) return nullptr;
  picture->setPreferredSize(size);
  return GOButtonWithLabel::create(picture, label, std::move(selector));
}

GOButtonWithLabel* ShadowedPanel::createDialogButton(const std::string& text, roost::Size size,
                                                     GOButton::Selector selector) {
  roost::Label* label = roost::Label::create(text, util::languageFont(), kDialogFontSize);
  if (label) label->setColor(kDialogTextColor);
  return createPanelButton(kDialogButtonColor, size, label, std::move(selector));
}
