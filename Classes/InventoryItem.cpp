/*
 * Creates item counts, changes them in place without a range check or a save, and formats them as
 * text.
 */
#include "InventoryItem.h"

#include "engine/base/Log.h"

InventoryItem* InventoryItem::create(const std::string& key, int amount) {
  return roost::finishCreate(new InventoryItem(key, amount), true);
}

InventoryItem* InventoryItem::setAmount(int amount) {
  amount_ = amount;
  return this;
}

std::string InventoryItem::description() const {
  return roost::formatString("%s:%d", key_.c_str(), amount_);
}
