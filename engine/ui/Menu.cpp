/*
 * Presses menu items by following one finger at a time. A claimed touch is remembered in
 * `trackedTouch_`, and moves, ends and cancels act only when they carry that same pointer. Changes
 * of selection go through `select`, which keeps each item's own selected state in step with
 * `selectedItem_`. A touch that ends, is cancelled or is cut off by the menu leaving the scene
 * goes through `endTracking`, since a leftover `trackedTouch_` would make `touchBegan` refuse
 * later touches.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NodeVisibility.h"

namespace roost {

Menu* Menu::create() {
  return create(std::vector<MenuItem*>{});
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
  auto* menu = new Menu();
  return finishCreate(menu, menu->init(items));
}

bool Menu::init(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  Size win = Director::current()->getWinSize();
  setPosition(win.width / 2, win.height / 2);
  for (MenuItem* item : items) {
    if (item) addChild(item);
  }
  setTouchEnabled(true);
  return true;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  const Array* children = getChildren();
  // Starting at minus one padding cancels the extra one added with the last child. Heights 20 and
  // 30 with padding 5 give −5 + 25 + 35 = 55, so `top` starts at 27.5 and the centres land at 17.5
  // and −12.5.
  float height = -padding;
  for (Object* object : *children) {
    auto* child = static_cast<Node*>(object);
    height += child->getContentSize().height * child->getScaleY() + padding;
  }
  float top = height / 2;
  for (Object* object : *children) {
    auto* child = static_cast<Node*>(object);
    float childHeight = child->getContentSize().height * child->getScaleY();
    // This is the child's middle, which suits items because they are anchored at their centre; a
    // child with another anchor would sit off its slot.
    child->setPosition(0, top - childHeight / 2);
    top -= childHeight + padding;
  }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  const Array* children = getChildren();
  float width = -padding;
  for (Object* object : *children) {
    auto* child = static_cast<Node*>(object);
    width += child->getContentSize().width * child->getScaleX() + padding;
  }
  float left = -width / 2;
  for (Object* object : *children) {
    auto* child = static_cast<Node*>(object);
    float childWidth = child->getContentSize().width * child->getScaleX();
    child->setPosition(left + childWidth / 2, 0);
    left += childWidth + padding;
  }
}

void Menu::registerWithTouchDispatcher() {
  Director::current()->getTouchDispatcher().addTargetedDelegate(this, kMenuTouchPriority, true);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
  // `rect()` is in the space of the item's parent, which is this menu, so the touch must be
  // brought there first.
  const Vec2 local = convertToNodeSpace(touch->getLocation());
  const Array* children = getChildren();
  // From the top of the z order down, so the item drawn in front wins.
  for (size_t i = children->count(); i-- > 0;) {
    auto* item = dynamic_cast<MenuItem*>(children->objectAtIndex(i));
    // A disabled or hidden item is passed over, not treated as a hit, so an enabled item beneath
    // it can still take the touch.
    if (!item || !item->isEnabled() || !isVisibleWithAncestors(item)) continue;
    if (item->rect().containsPoint(local)) return item;
  }
  return nullptr;
}

void Menu::select(MenuItem* item) {
  // Without this a finger moving within one item would unselect and select it again on every move.
  if (item == selectedItem_) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (selectedItem_) selectedItem_->selected();
}

void Menu::endTracking() {
  select(nullptr);
  trackedTouch_ = nullptr;
}

bool Menu::touchBegan(Touch* touch) {
  if (trackedTouch_ || !enabled_ || !isVisibleWithAncestors(this)) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  trackedTouch_ = touch;
  select(item);
  return true;
}

void Menu::touchMoved(Touch* touch) {
  if (touch != trackedTouch_) return;
  // Off all items this selects null but keeps the touch tracked, so sliding back onto an item
  // selects it again.
  select(itemForTouch(touch));
}

void Menu::touchEnded(Touch* touch) {
  if (touch != trackedTouch_) return;
  // The item's callback may tear the menu down; both live until it returns.
  RefPtr<Menu> keepMenu(this);
  RefPtr<MenuItem> item(selectedItem_);
  // Tracking ends before the callback runs, so the callback finds the menu ready for a new touch.
  // The item had to be copied first, as this clears `selectedItem_`.
  endTracking();
  if (item) item->activate();
}

void Menu::touchCancelled(Touch* touch) {
  if (touch != trackedTouch_) return;
  endTracking();
}

void Menu::onExit() {
  // Leaving unregisters the handler, so the touch will not end here.
  endTracking();
  Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
  // `selectedItem_` holds no reference, so it must be cleared while the child is still sure to
  // exist.
  if (child && child == selectedItem_) select(nullptr);
  Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren(bool cleanup) {
  select(nullptr);
  Layer::removeAllChildren(cleanup);
}

}  // namespace roost
