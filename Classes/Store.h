#pragma once

#include <string>

#include "engine/base/Object.h"

namespace roost {
class Dictionary;
}
class StoreItem;

// What the store sells: one StoreItem per entry of the catalogue file's
// "catalog" dictionary, priced from the global price catalogue. The store
// screen makes one each time it opens; the inventory asks it for prices.
class Store : public roost::Object {
 public:
  // The neutral catalogue file; each language folder holds its own copy.
  static constexpr const char* kCatalogFile = "Fonts/store.plist";

  // Reads the property list at `path`. Without a "catalog" dictionary the
  // assertion box is shown and the store stays empty; entries that are not
  // dictionaries are skipped with a log line.
  static Store* create(const std::string& path);
  // The store for the copy of the catalogue file in the current language.
  static Store* createLocalized();
  ~Store() override;

  // Item key → StoreItem, in the file's order. Never null.
  virtual roost::Dictionary* getItemDict() const { return itemDict_; }
  virtual void setItemDict(roost::Dictionary* dictionary);

  // Null when the catalogue file has no entry for `key`.
  StoreItem* itemForKey(const std::string& key) const;

 protected:
  Store() = default;
  void load(const std::string& path);

 private:
  roost::Dictionary* itemDict_ = nullptr;
};
