/*
 * Stacks the item buttons in a menu and stretches a panel behind them. Layout and refresh both
 * walk the retained array, while the menu is the items' parent; init creates menu and panel first
 * because the layout uses them unchecked.
 */
#include "GOItemBar.h"

#include "GOItem.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Scale9Sprite.h"

namespace {

// The centre slice of the panel picture.
const roost::Rect kPanelInsets(18, 18, 6, 6);

}  // namespace

GOItemBar* GOItemBar::create(roost::Array* items) {
  auto* bar = new GOItemBar();
  return roost::finishCreate(bar, bar->init(items));
}

bool GOItemBar::init(roost::Array* items) {
  setItemArray(items);
  isTouchEnabled_ = true;
  background_ = roost::Scale9Sprite::create(kPanelPicture, kPanelInsets);
  menu_ = roost::Menu::create();
  if (!background_ || !menu_) return false;
  addChild(background_);
  addChild(menu_);
  menu_->setPosition(0, 0);
  initMenuWithItemPadding(kItemPadding, kMargin);
  return true;
}

GOItemBar::~GOItemBar() {
  setItemArray(nullptr);
}

void GOItemBar::setItemArray(roost::Array* items) {
  roost::assignRetained(itemArray_, items);
}

void GOItemBar::initMenuWithItemPadding(float padding, roost::Size margin) {
  roost::Size size;
  if (itemArray_) {
    for (roost::Object* object : *itemArray_) {
      auto* item = dynamic_cast<GOItem*>(object);
      if (!item) {
        roost::logWarning("GOItemBar: skipped an object that is not an item");
        continue;
      }
      // Running the layout again must not add an item to the menu twice.
      if (item->getParent() != menu_) menu_->addChild(item);
      // Three items of 40 by 40 with padding 15 give 3 * 55 = 165, and the margins make it 201;
      // the width becomes 40 + 24 + 50 = 114.
      size.height += item->getContentSize().height + padding;
      size.width = item->getContentSize().width;
    }
  }
  menu_->alignItemsVerticallyWithPadding(padding);
  size.height += 2 * margin.height;
  size.width += 2 * margin.width + kPanelOverhang;
  background_->setPreferredSize(size);
  // Half the overhang to the right cancels its share on the left: a 114 wide panel spans -32 to
  // 82, leaving the plain margin of 12 beside a 40 wide item.
  background_->setPosition(kPanelOverhang / 2, 0);
}

void GOItemBar::setIsTouchEnabled(bool enabled) {
  isTouchEnabled_ = enabled;
  menu_->setTouchEnabled(enabled);
}

void GOItemBar::updateUI() {
  if (!itemArray_) return;
  for (roost::Object* object : *itemArray_) {
    if (auto* item = dynamic_cast<GOItem*>(object)) item->updateUI();
  }
}
