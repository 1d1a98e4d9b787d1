#pragma once

#include "Inventory.h"

// The tutorial's inventory: items behave as in the real one, on a map of its own
// that lives only in memory; it has no money, earns nothing and sells nothing,
// so the tutorial never touches the player's coins, items or file.
class FakeInventory : public Inventory {
 public:
  static constexpr const char* kFileName = "fake-inventory";

  static FakeInventory* create();

  // Never touch the disk.
  bool saveToFile() override { return true; }
  bool loadFromFile() override { return true; }
  float getMoney() const override { return 0; }
  void earnMoney(float /*amount*/) override {}
  bool buyItemFromStore(const std::string& key, Store* store, int amount, float discount) override;

  // Every item back to its starting amount at its next query; the tutorial calls
  // it each time it starts.
  void reset() { clearItems(); }

 private:
  FakeInventory() : Inventory(kFileName) { reset(); }
};
