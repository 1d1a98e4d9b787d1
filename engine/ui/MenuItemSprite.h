#pragma once

#include "engine/base/RefPtr.h"
#include "engine/node/ColorOpacity.h"
#include "engine/ui/MenuItem.h"

namespace roost {

// A menu item drawn by one of three image nodes (sprites, as a rule): the
// normal one, the one shown while selected and the one shown while disabled.
// Exactly one is visible at a time; a missing selected or disabled image falls
// back to the normal one.
//
// The images are children of the item, anchored at their lower left corner at
// the item's origin, so they cover its content, whose size is the normal
// image's. Installed images keep the colour and opacity they have; `setColor`
// and `setOpacity` then go to every image that has a colour (a fade of the
// item fades whichever image is showing).
class MenuItemSprite : public MenuItem, public ColorOpacity {
 public:
  // The normal image is required (null answers null with a log line); the
  // other two may be null.
  static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                Callback callback = {});
  static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Callback callback = {}) {
    return create(normalImage, selectedImage, nullptr, std::move(callback));
  }

  Node* getNormalImage() const { return normalImage_.get(); }
  Node* getSelectedImage() const { return selectedImage_.get(); }
  Node* getDisabledImage() const { return disabledImage_.get(); }
  // Each replaces the old image (removed and cleaned up). A null normal image,
  // or an image that already has a parent, is refused with a log line.
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

  Color3B getColor() const override { return color_; }
  void setColor(Color3B color) override;
  uint8_t getOpacity() const override { return opacity_; }
  void setOpacity(uint8_t opacity) override;

 protected:
  MenuItemSprite() = default;
  bool init(Node* normalImage, Node* selectedImage, Node* disabledImage, Callback callback);
  // Shows the image that fits the state and hides the other two.
  virtual void updateImagesVisibility();

 private:
  bool replaceImage(RefPtr<Node>& slot, Node* image);

  RefPtr<Node> normalImage_;
  RefPtr<Node> selectedImage_;
  RefPtr<Node> disabledImage_;
  Color3B color_{255, 255, 255};
  uint8_t opacity_ = 255;
};

}  // namespace roost
