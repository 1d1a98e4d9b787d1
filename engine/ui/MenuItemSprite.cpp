/*
 * Shows a menu item's state by switching the visibility of up to three child images. The base
 * class keeps the enabled and selected flags; the overrides here update a flag first and then call
 * `updateImagesVisibility`, which reads it. Installing an image goes through `replaceImage`, which
 * ends with the same call, so a new image at once gets the right visibility.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace roost {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       Callback callback) {
  auto* item = new MenuItemSprite();
  return finishCreate(item,
                      item->init(normalImage, selectedImage, disabledImage, std::move(callback)));
}

bool MenuItemSprite::init(Node* normalImage, Node* selectedImage, Node* disabledImage,
                          Callback callback) {
  if (!normalImage) {
    logWarning("MenuItemSprite: no normal image");
    return false;
  }
  if (!MenuItem::init(std::move(callback))) return false;
  setNormalImage(normalImage);
  // The setter returns nothing, so a refused image is noticed by the slot not holding it. Refused
  // selected or disabled images only leave their slots empty, and creation goes on.
  if (normalImage_.get() != normalImage) return false;
  setSelectedImage(selectedImage);
  setDisabledImage(disabledImage);
  return true;
}

bool MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
  // Must come before the parent check: the image already in the slot has this item as its parent
  // and would be refused.
  if (slot.get() == image) return true;
  if (image && image->getParent()) {
    logWarning("MenuItemSprite: an image that already has a parent is refused");
    return false;
  }
  if (image) {
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image);
  }
  // The old image may have been moved to another parent meanwhile, and is then left there. Removal
  // comes before the assignment, while the slot still refers to it.
  if (slot && slot->getParent() == this) removeChild(slot.get(), true);
  slot = image;
  updateImagesVisibility();
  return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
  if (!image) {
    logWarning("MenuItemSprite: setNormalImage refuses a null image");
    return;
  }
  // A refused image must not change the item's size and with it the hit area.
  if (replaceImage(normalImage_, image)) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(selectedImage_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(disabledImage_, image);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
  Node* shown = normalImage_.get();
  // Disabled outranks selected: an item disabled while pressed shows its disabled image, or the
  // normal one if it has none, but not the selected one.
  if (!isEnabled()) {
    if (disabledImage_) shown = disabledImage_.get();
  } else if (isSelected()) {
    if (selectedImage_) shown = selectedImage_.get();
  }
  for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
    if (image) image->setVisible(image == shown);
  }
}

void MenuItemSprite::setColor(Color3B color) {
  color_ = color;
  for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
    // The cast gives null both for an empty slot and for an image without colour, so both are
    // skipped.
    if (auto* tinted = dynamic_cast<ColorOpacity*>(image)) tinted->setColor(color);
  }
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
  opacity_ = opacity;
  for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
    if (auto* tinted = dynamic_cast<ColorOpacity*>(image)) tinted->setOpacity(opacity);
  }
}

}  // namespace roost
