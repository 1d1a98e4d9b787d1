/*
 * Steers keyboard focus over the menu items under a root node and presses the one in focus. For
 * each key, handleKey collects the pressable items afresh in reading order, lets first, next or
 * nearestToward pick a target from that list, and passes it to focus, which stores it and moves
 * the ring. The focused item is kept even after it stops being pressable, so that a later key can
 * go on from its position.
 */
#include "engine/widgets/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Array.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NodeVisibility.h"
#include "engine/widgets/FocusFrame.h"

namespace roost {

namespace {

Rect worldBox(const Node* node) {
  const Size size = node->getContentSize();
  return node->nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
}

Vec2 worldCentre(const Node* node) {
  const Rect box = worldBox(node);
  return {box.midX(), box.midY()};
}

bool takesTaps(const Menu* menu) {
  return menu->isRunning() && menu->isTouchEnabled() && menu->isEnabled() &&
         isVisibleWithAncestors(menu);
}

// Walks the tree depth first and tests what lies under the node, not the node itself. Hidden
// branches are walked too, because isPressable checks visibility up through the ancestors.
void collect(const Node* node, std::vector<MenuItem*>* items) {
  for (Object* object : *node->getChildren()) {
    auto* child = static_cast<Node*>(object);
    auto* item = dynamic_cast<MenuItem*>(child);
    if (item && MenuFocus::isPressable(item)) items->push_back(item);
    collect(child, items);
  }
}

}  // namespace

MenuFocus::MenuFocus(Node* root) : root_(root) {}

MenuFocus::~MenuFocus() {
  // The ring may outlive the focus in someone's hands; it must not ask it.
  if (frame_) {
    frame_->setShownWhile(nullptr);
    frame_->setVisible(false);
  }
}

bool MenuFocus::isPressable(const MenuItem* item) {
  // The menu has to be the direct parent: an item wrapped in another node inside a menu does not
  // count.
  const auto* menu = item ? dynamic_cast<const Menu*>(item->getParent()) : nullptr;
  return menu && takesTaps(menu) && item->isEnabled() && isVisibleWithAncestors(item);
}

std::vector<MenuItem*> MenuFocus::pressableItems() const {
  std::vector<MenuItem*> items;
  if (!root_) return items;
  collect(root_, &items);
  // Rows from the top, each from the left; items whose centres are less than
  // half the lower one's height apart in y share a row.
  std::stable_sort(items.begin(), items.end(), [](const MenuItem* a, const MenuItem* b) {
    // y grows upwards, so the larger y comes first. The row tolerance is kept out of this
    // comparison because "almost level" is not transitive, and a sort needs an ordering that is.
    return worldCentre(a).y > worldCentre(b).y;
  });
  std::vector<MenuItem*> ordered;
  for (size_t start = 0; start < items.size();) {
    const float top = worldCentre(items[start]).y;
    size_t end = start + 1;
    while (end < items.size()) {
      const float tolerance =
          std::min(worldBox(items[start]).size.height, worldBox(items[end]).size.height) / 2;
      // The row is measured from its first item, not from the previous one. With heights of 30 the
      // tolerance is 15: centres at y 100, 90 and 80 give the row 100, 90, and 80 starts the next
      // one, being 20 below the first.
      if (top - worldCentre(items[end]).y >= tolerance) break;
      ++end;
    }
    std::stable_sort(
        items.begin() + static_cast<long>(start), items.begin() + static_cast<long>(end),
        [](const MenuItem* a, const MenuItem* b) { return worldCentre(a).x < worldCentre(b).x; });
    ordered.insert(ordered.end(), items.begin() + static_cast<long>(start),
                   items.begin() + static_cast<long>(end));
    start = end;
  }
  return ordered;
}

void MenuFocus::setFirst(MenuItem* item) {
  first_ = item;
}

MenuItem* MenuFocus::first(const std::vector<MenuItem*>& items) const {
  // The list must not be empty, since front() is the fallback; handleKey returns before this when
  // it is.
  if (std::find(items.begin(), items.end(), first_.get()) != items.end()) return first_.get();
  return items.front();
}

void MenuFocus::focus(MenuItem* item) {
  focused_ = item;
  if (!frame_ && root_) {
    frame_ = FocusFrame::create();
    // Reads focused_ at the time of asking, so this one condition serves every item focused later.
    frame_->setShownWhile([this] { return isPressable(focused_.get()); });
    root_->addChild(frame_.get(), kFrameZOrder);
  }
  if (frame_) frame_->follow(item);
}

MenuItem* MenuFocus::next(const std::vector<MenuItem*>& items, int step) const {
  auto at = std::find(items.begin(), items.end(), focused_.get());
  if (at == items.end()) {
    // The item in focus is blocked or gone: go on from the one nearest to it.
    if (!focused_) return step > 0 ? items.front() : items.back();
    // The step's direction is dropped here: the nearest item itself takes the focus, whichever way
    // Tab was going.
    MenuItem* nearest = nearestToward(items, 0, 0);
    return nearest ? nearest : items.front();
  }
  const auto count = static_cast<long>(items.size());
  // Adding count keeps the dividend from going negative, as % would keep the minus sign. From
  // index 0 of 3 with step -1: (0 - 1 + 3) % 3 = 2, the last item.
  const long index = ((at - items.begin()) + step + count) % count;
  return items[static_cast<size_t>(index)];
}

// The item ahead of the focus in the direction (dx, dy), preferring those
// straight ahead; with no direction, simply the nearest.
MenuItem* MenuFocus::nearestToward(const std::vector<MenuItem*>& items, float dx, float dy) const {
  if (!focused_) return nullptr;
  const Vec2 from = worldCentre(focused_.get());
  MenuItem* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (MenuItem* item : items) {
    if (item == focused_.get()) continue;
    const Vec2 to = worldCentre(item);
    const float ax = to.x - from.x;
    const float ay = to.y - from.y;
    float score = std::hypot(ax, ay);
    if (dx != 0 || dy != 0) {
      const float ahead = ax * dx + ay * dy;
      // Drops items behind or exactly level with the focus. Distance to the side counts double:
      // going right, an item 100 ahead scores 100 and beats one 60 ahead and 30 aside, which
      // scores 60 + 2 * 30 = 120.
      if (ahead <= 0) continue;
      const float aside = std::abs(ax * dy - ay * dx);
      score = ahead + 2 * aside;
    }
    // Strictly less, so on a tie the item earlier in reading order wins.
    if (score < bestScore) {
      bestScore = score;
      best = item;
    }
  }
  return best;
}

bool MenuFocus::handleKey(const KeyEvent& key) {
  const std::vector<MenuItem*> items = pressableItems();
  if (items.empty()) return false;
  const bool shown = focused_ != nullptr;
  switch (key.code) {
    case KeyCode::Tab:
      focus(shown ? next(items, key.shift ? -1 : 1) : first(items));
      return true;
    case KeyCode::Left:
    case KeyCode::Right:
    case KeyCode::Up:
    case KeyCode::Down: {
      if (!shown) {
        focus(first(items));
        return true;
      }
      const float dx = key.code == KeyCode::Left ? -1 : key.code == KeyCode::Right ? 1 : 0;
      const float dy = key.code == KeyCode::Down ? -1 : key.code == KeyCode::Up ? 1 : 0;
      // With nothing in that direction the focus stays put, yet the key still counts as used.
      if (MenuItem* item = nearestToward(items, dx, dy)) focus(item);
      return true;
    }
    case KeyCode::Enter:
    case KeyCode::Space: {
      if (!shown) {
        focus(first(items));
        return true;
      }
      // The focused item may be blocked by now; then nothing is pressed and the key is left to
      // others.
      if (std::find(items.begin(), items.end(), focused_.get()) == items.end()) return false;
      // The press may tear the screen down; the item lives until it returns.
      const RefPtr<MenuItem> item = focused_;
      // Nothing after this call may touch a member, as this object can go down with the screen.
      item->activate();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace roost
