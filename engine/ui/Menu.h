#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace roost {

class MenuItem;

// A layer that holds menu items and presses them.
//
// Like every layer it is as large as the design area and its position places
// its lower left corner; it starts at the centre of the window, so items at
// (0, 0) sit at the centre of the screen and the alignments lay them out
// around that origin.
//
// Touches: while touch handling is on (it is from the start) and the menu is
// running, it takes touches as a swallowing targeted handler at
// `kMenuTouchPriority`. A touch is claimed only when it lands on an item that is
// enabled and visible with all its ancestors (the topmost such item when items
// overlap), so touches elsewhere go on to later handlers. Then:
//  - began selects that item;
//  - moved selects the item now under the finger, if any (the old one is
//    unselected);
//  - ended unselects and activates the selected item, if any;
//  - cancelled unselects it.
// One touch at a time: a second finger is refused while one is tracked. A
// disabled menu claims no touches.
class Menu : public Layer {
 public:
  static Menu* create();
  // The items become children in this order; null entries are skipped.
  static Menu* create(const std::vector<MenuItem*>& items);

  // Places the children one above the other, the first at the top, `padding`
  // points apart, the whole column centred on the origin (x = 0).
  void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
  void alignItemsVerticallyWithPadding(float padding);
  // Places the children side by side, the first at the left, the whole row
  // centred on the origin (y = 0).
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
  void alignItemsHorizontallyWithPadding(float padding);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The item under the touch that is tracked now, or null.
  MenuItem* getSelectedItem() const { return selectedItem_; }

  void registerWithTouchDispatcher() override;
  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

  void onExit() override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildren(bool cleanup = true) override;

  static constexpr float kDefaultPadding = 5;

 protected:
  Menu() = default;
  bool init(const std::vector<MenuItem*>& items);

 private:
  MenuItem* itemForTouch(Touch* touch) const;
  void select(MenuItem* item);
  void endTracking();

  // A child, so not retained here; cleared when it leaves the menu.
  MenuItem* selectedItem_ = nullptr;
  Touch* trackedTouch_ = nullptr;  // compared by identity only
  bool enabled_ = true;
};

}  // namespace roost
