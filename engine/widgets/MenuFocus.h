#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/KeyEvent.h"

namespace roost {

class FocusFrame;
class MenuItem;
class Node;

// Keyboard focus over the buttons of a screen: the menu items under a root
// node that a tap could press now (enabled, visible with all their ancestors,
// in a running menu that takes touches). Tab and Shift+Tab step through them
// in reading order (top to bottom, then left to right, round and round), the
// arrows go to the nearest one in their direction, Enter and Space press the
// one in focus as a tap would. The first of these keys only shows the focus,
// on the screen's first button; a ring (a FocusFrame on top of the root's
// children) marks it from then on, whenever it could be pressed (not while
// the screen is paused under a dialog, say).
//
// The owner (as a rule the layer that is the root, whose keys these are) hands
// it its keys; the root is not retained.
class MenuFocus {
 public:
  // Above everything a screen puts in its root.
  static constexpr int kFrameZOrder = 1 << 20;

  explicit MenuFocus(Node* root);
  ~MenuFocus();
  MenuFocus(const MenuFocus&) = delete;
  MenuFocus& operator=(const MenuFocus&) = delete;

  // The item the focus goes to first, when a tap could press it then (else
  // the first in reading order). Retained.
  void setFirst(MenuItem* item);

  // Moves the focus or presses; false for keys it does not use, and when there
  // is nothing to press.
  bool handleKey(const KeyEvent& key);
  // The item in focus, or null. It may not be pressable this moment (it is
  // blocked while its press runs); the next key goes on from where it is.
  MenuItem* getFocused() const { return focused_.get(); }
  FocusFrame* getFrame() const { return frame_.get(); }
  // What a tap could press now, in reading order.
  std::vector<MenuItem*> pressableItems() const;
  // Whether a tap could press the item now.
  static bool isPressable(const MenuItem* item);

 private:
  void focus(MenuItem* item);
  MenuItem* next(const std::vector<MenuItem*>& items, int step) const;
  MenuItem* nearestToward(const std::vector<MenuItem*>& items, float dx, float dy) const;

  Node* root_;
  MenuItem* first(const std::vector<MenuItem*>& items) const;

  RefPtr<MenuItem> first_;
  RefPtr<MenuItem> focused_;
  RefPtr<FocusFrame> frame_;
};

}  // namespace roost
