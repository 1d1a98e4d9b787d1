#include "GOButton.h"

#include "ActionUtil.h"
#include "AudioManager.h"
#include "Globals.h"
#include "NodeCopy.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Assert.h"
#include "engine/node/ColorOpacity.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* kSource = "Classes/GOButton";
constexpr roost::Color3B kUntinted{255, 255, 255};
constexpr roost::Color3B kSelectedTint{210, 210, 210};
constexpr roost::Color3B kDisabledTint{126, 126, 126};
constexpr float kActiveScale = 1.05f;

uint8_t tinted(uint8_t channel, uint8_t tint) {
  return static_cast<uint8_t>(channel * tint / 255);
}

// A copy of the picture in its own colour and opacity darkened by `tint` (white
// leaves it as it is): a panel made in a colour keeps it on the button, and its
// pressed and disabled looks are darker shades of it. Null when the node cannot
// be copied.
roost::Node* tintedCopy(const roost::Node* node, roost::Color3B tint) {
  roost::Node* image = util::copy(node);
  auto* colored = dynamic_cast<roost::ColorOpacity*>(image);
  const auto* source = dynamic_cast<const roost::ColorOpacity*>(node);
  if (!colored) return image;
  const roost::Color3B own = source ? source->getColor() : roost::Color3B{255, 255, 255};
  colored->setColor({tinted(own.r, tint.r), tinted(own.g, tint.g), tinted(own.b, tint.b)});
  if (source) colored->setOpacity(source->getOpacity());
  return image;
}

}  // namespace

GOButton* GOButton::create(roost::Node* node, Selector selector) {
  auto* button = new GOButton();
  return roost::finishCreate(button, button->init(node, std::move(selector)));
}

GOButton* GOButton::create(const std::string& frameName, Selector selector) {
  auto* button = new GOButton();
  return roost::finishCreate(button, button->init(frameName, std::move(selector)));
}

bool GOButton::init(const std::string& frameName, Selector selector) {
  return init(roost::Sprite::createWithSpriteFrameName(frameName), std::move(selector));
}

bool GOButton::init(roost::Node* node, Selector selector) {
  roost::Node* normal = node ? tintedCopy(node, kUntinted) : nullptr;
  roost::Node* selected = normal ? tintedCopy(node, kSelectedTint) : nullptr;
  roost::Node* disabled = selected ? tintedCopy(node, kDisabledTint) : nullptr;
  if (!ROOST_CHECK(normal && selected && disabled, kSource, "init")) return false;
  selector_ = std::move(selector);
  // A plain pointer: the callback belongs to the button, so a retained capture
  // would keep it alive for ever.
  auto fire = [this](roost::MenuItem*) {
    if (selector_) selector_(this);
  };
  if (!MenuItemSprite::init(normal, selected, disabled, fire)) return false;
  isTouchEnabled_ = true;
  activeSound_ = "BUTTON";
  return true;
}

GOButton* GOButton::setActiveSound(const std::string& sound) {
  activeSound_ = sound;
  return this;
}

roost::FiniteTimeAction* GOButton::getActiveAction() const {
  const float half = getActiveDuration() / 2;
  return roost::Sequence::create(
      {roost::ScaleTo::create(half, kActiveScale), roost::ScaleTo::create(half, 1)});
}

GOButton* GOButton::setIsTouchEnabled(bool enabled) {
  isTouchEnabled_ = enabled;
  setEnabled(enabled);
  if (!enabled) {
    if (roost::Node* image = getNormalImage()) image->setVisible(true);
    if (roost::Node* image = getSelectedImage()) image->setVisible(false);
    if (roost::Node* image = getDisabledImage()) image->setVisible(false);
  }
  return this;
}

void GOButton::runActiveBlock(Block block) {
  if (!activeSound_.empty()) globals::audioManager()->playEffectWithName(activeSound_);
  setIsTouchEnabled(false);
  roost::FiniteTimeAction* press = getActiveAction();
  if (block) {
    runAction(util::actionWithCompletion(press, std::move(block)));
  } else {
    runAction(press);
  }
}
