#pragma once

#include <string>

#include "engine/base/Object.h"

// The units of one item that the player owns. A value type held by the
// inventory's map: copies are new objects with a count of their own.
class InventoryItem : public roost::Object {
 public:
  static InventoryItem* create(const std::string& key, int amount);

  InventoryItem() = default;
  InventoryItem(const std::string& key, int amount) : key_(key), amount_(amount) {}
  InventoryItem(const InventoryItem& other) = default;
  InventoryItem& operator=(const InventoryItem& other) = default;

  InventoryItem* copy() const override { return new InventoryItem(*this); }

  virtual const std::string& getKey() const { return key_; }
  virtual int getAmount() const { return amount_; }
  virtual InventoryItem* setAmount(int amount);

  // "%s:%d" of key and amount.
  std::string description() const;

 private:
  std::string key_;
  int amount_ = 0;
};
