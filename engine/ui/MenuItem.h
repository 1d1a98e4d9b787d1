#pragma once

#include <functional>

#include "engine/node/Node.h"

namespace roost {

// Something a menu can press: a node with an enabled flag, a selected (finger
// down on it) state, and a callback that runs when it is activated.
//
// Items are anchored at their centre, so a menu lays them out around its origin.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem* item)>;

  static MenuItem* create(Callback callback = {});

  // The hit area: the item's bounding box in its parent's space.
  Rect rect() const { return boundingBox(); }

  // Runs the callback, if the item is enabled and has one.
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  // A disabled item takes no touches and does nothing when activated.
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  void setCallback(Callback callback) { callback_ = std::move(callback); }

 protected:
  MenuItem() = default;
  bool init(Callback callback);

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace roost
