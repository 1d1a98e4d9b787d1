/*
 * Puts a label on the standard button, centred on the normal image, and recolours it while the
 * button is disabled. The base init runs first, because the label is placed by the button's image;
 * finishInit then sets the two colours and attaches the label. On each change of the enabled state
 * setEnabled swaps the label's colour, with colorBackup_ holding the one to return to.
 */
#include "GOButtonWithLabel.h"

#include "engine/base/Log.h"
#include "engine/node/ColorOpacity.h"
#include "engine/widgets/Label.h"

namespace {

roost::ColorOpacity* colorOf(roost::Node* node) {
  return dynamic_cast<roost::ColorOpacity*>(node);
}

}  // namespace

GOButtonWithLabel* GOButtonWithLabel::create(roost::Node* node, roost::Node* label,
                                             Selector selector) {
  auto* button = new GOButtonWithLabel();
  return roost::finishCreate(button, button->init(node, label, std::move(selector)));
}

GOButtonWithLabel* GOButtonWithLabel::create(const std::string& frameName, roost::Node* label,
                                             Selector selector) {
  auto* button = new GOButtonWithLabel();
  return roost::finishCreate(button, button->init(frameName, label, std::move(selector)));
}

bool GOButtonWithLabel::init(roost::Node* node, roost::Node* label, Selector selector) {
  // When the base init fails, finishInit is not reached and the label is not attached.
  return GOButton::init(node, std::move(selector)) && finishInit(label);
}

bool GOButtonWithLabel::init(const std::string& frameName, roost::Node* label, Selector selector) {
  return GOButton::init(frameName, std::move(selector)) && finishInit(label);
}

bool GOButtonWithLabel::finishInit(roost::Node* label) {
  colorBackup_ = {255, 255, 255};
  disabledColor_ = {126, 126, 126};
  setLabel(label);
  return true;
}

GOButtonWithLabel* GOButtonWithLabel::setColorBackup(roost::Color3B color) {
  colorBackup_ = color;
  return this;
}

GOButtonWithLabel* GOButtonWithLabel::setDisabledColor(roost::Color3B color) {
  disabledColor_ = color;
  return this;
}

void GOButtonWithLabel::setLabel(roost::Node* label) {
  if (label_.get() == label) return;
  // Only a label that is still this button's child is removed; one that has moved to another
  // parent stays there.
  if (label_ && label_->getParent() == this) removeChild(label_.get(), true);
  label_ = label;
  if (!label) return;
  addChild(label);
  repositionLabel();
}

void GOButtonWithLabel::repositionLabel() {
  roost::Node* image = getNormalImage();
  if (!label_ || !image) return;
  const roost::Vec2 corner = image->getPosition();
  const roost::Size size = image->getContentSize();
  // An image at (0, 0) of 120 x 50 puts the label at (60, 25).
  label_->setPosition(corner.x + size.width / 2, corner.y + size.height / 2);
}

void GOButtonWithLabel::setPosition(roost::Vec2 position) {
  GOButton::setPosition(position);
  repositionLabel();
}

void GOButtonWithLabel::setEnabled(bool enabled) {
  // Only a real change may swap colours: disabling twice would back up the disabled colour and
  // lose the label's own.
  if (enabled != isEnabled()) {
    if (roost::ColorOpacity* colored = colorOf(label_.get())) {
      if (enabled) {
        colored->setColor(colorBackup_);
      } else {
        colorBackup_ = colored->getColor();
        colored->setColor(disabledColor_);
      }
    }
  }
  // Comes last, because the comparison above needs the old state.
  GOButton::setEnabled(enabled);
}

void GOButtonWithLabel::setLabelString(const std::string& text) {
  auto* textLabel = dynamic_cast<roost::Label*>(label_.get());
  // Null for a missing label as well as for one of another kind.
  if (!textLabel) {
    roost::logWarning("GOButtonWithLabel: setLabelString needs a text label");
    return;
  }
  textLabel->setString(text);
  repositionLabel();
}
