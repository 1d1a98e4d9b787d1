#include "engine/ui/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace roost {

MenuItem* MenuItem::create(Callback callback) {
  auto* item = new MenuItem();
  return finishCreate(item, item->init(std::move(callback)));
}

bool MenuItem::init(Callback callback) {
  setAnchorPoint({0.5f, 0.5f});
  callback_ = std::move(callback);
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove the item (or replace its own callback); both must
  // outlive the call.
  RefPtr<MenuItem> keep(this);
  Callback callback = callback_;
  callback(this);
}

}  // namespace roost
