#pragma once

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

class GOItem;

namespace roost {
class Array;
class Menu;
class Scale9Sprite;
}  // namespace roost

// The column of item buttons at the right edge of the play screen, on a dark
// rounded panel that runs on past the items' right edge (and the screen's).
//
// The items stand one above the other in array order, centred on the bar's
// origin; the panel's centre is 25 points right of it.
class GOItemBar : public roost::Node {
 public:
  static constexpr const char* kPanelPicture = "Images/item-bar.png";
  static constexpr float kItemPadding = 15;
  static constexpr roost::Size kMargin{12, 18};
  // Added to the panel's width and shared out to its right side only.
  static constexpr float kPanelOverhang = 50;

  // `items` holds GOItems, top to bottom; other objects are skipped with a log line.
  static GOItemBar* create(roost::Array* items);
  ~GOItemBar() override;

  // The items (retained).
  virtual roost::Array* getItemArray() const { return itemArray_; }
  virtual void setItemArray(roost::Array* items);
  virtual bool getIsTouchEnabled() const { return isTouchEnabled_; }
  // Whether the menu of the items takes touches.
  void setIsTouchEnabled(bool enabled);
  // Every item's amount and enabling rule again, in array order.
  void updateUI();

  // Puts the items into the menu `padding` apart and sizes the panel around
  // them with `margin` on each side (and the overhang on the right).
  void initMenuWithItemPadding(float padding, roost::Size margin);

  roost::Scale9Sprite* getBackground() const { return background_; }
  roost::Menu* getMenu() const { return menu_; }

 protected:
  GOItemBar() = default;
  bool init(roost::Array* items);

 private:
  roost::Array* itemArray_ = nullptr;  // retained
  bool isTouchEnabled_ = true;
  roost::Scale9Sprite* background_ = nullptr;
  roost::Menu* menu_ = nullptr;
};
