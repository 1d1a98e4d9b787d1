/*
 * Reads one catalogue entry entirely at construction; the class has no setters.
 */
#include "StoreItem.h"

#include "PlistEntryUtil.h"

StoreItem* StoreItem::create(const std::string& key, float price, const roost::Dictionary* entry) {
  return roost::finishCreate(new StoreItem(key, price, entry), true);
}

// key_ must stay declared before the text members: owner() reads it while they are being
// initialised, which happens in declaration order.
StoreItem::StoreItem(const std::string& key, float price, const roost::Dictionary* entry)
    : key_(key),
      price_(price),
      name_(util::textOfEntry(entry, "name", owner())),
      description_(util::textOfEntry(entry, "description", owner())),
      lineLimit_(util::lineLimitOfEntry(entry, owner())) {}

std::string StoreItem::owner() const {
  return "store item " + key_;
}
