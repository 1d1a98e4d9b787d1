#pragma once

class Inventory;

// Told when the inventory earns coins (the store screen shows the new total).
class InventoryDelegate {
 public:
  virtual ~InventoryDelegate() = default;
  virtual void inventoryDidEarnMoney(Inventory* inventory, float amount) = 0;
};
