/*
 * Turns the property list into ready items: load walks the "catalog" entries, fetches each price
 * by the entry's key and files the new StoreItem under that same key. Both create functions go
 * through load, so a store is filled before its caller gets it.
 */
#include "Store.h"

#include "Globals.h"
#include "Localization.h"
#include "PlistEntryUtil.h"
#include "PriceCatalog.h"
#include "StoreItem.h"
#include "engine/base/Assert.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/PropertyList.h"

namespace {
constexpr const char* kSource = "Classes/Store";
}

Store* Store::create(const std::string& path) {
  Store* store = new Store();
  store->load(path);
  return roost::finishCreate(store, true);
}

Store* Store::createLocalized() {
  return create(util::localizedFile(kCatalogFile));
}

Store::~Store() {
  if (itemDict_) itemDict_->release();
}

void Store::setItemDict(roost::Dictionary* dictionary) {
  roost::assignRetained(itemDict_, dictionary);
}

StoreItem* Store::itemForKey(const std::string& key) const {
  return roost::objectForKey<StoreItem>(itemDict_, key);
}

void Store::load(const std::string& path) {
  roost::Dictionary* root = roost::PropertyList::dictionaryFromFile(path);
  auto* catalog = roost::objectForKey<roost::Dictionary>(root, "catalog");
  ROOST_CHECK(catalog != nullptr, kSource, "Store");
  roost::Dictionary* items = roost::Dictionary::create();
  for (const auto& [key, entry] : util::dictionaryEntries(catalog, "store catalogue")) {
    // The price is copied into the item here, so a later change in the price catalogue does not
    // reach a store already loaded.
    float price = globals::priceCatalog()->getPrice(key);
    items->setObject(StoreItem::create(key, price, entry), key);
  }
  setItemDict(items);
}
