#pragma once

#include <string>

#include "engine/base/Object.h"

// The units of one item that the player owns. A value type held by the
// inventory's map: copies are new objects with a count of their own.
class InventoryItem : public roost::Object {
 public:
  // The units a player can hold of an item: from 0 to far more than anyone
  // uses (99,999 units cost over 400,000 coins at the best price, 4 coins a
  // stop watch). A saved amount outside them is damage, and a purchase that
  // would go beyond them is refused, so the count never overflows.
  static constexpr int kMostAmount = 99999;
  static bool isPlausibleAmount(int amount) { return amount >= 0 && amount <= kMostAmount; }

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
