/*
 * Keeps the coins and item counts in one record, loaded on construction and saved after each
 * earning, purchase or use. The RecordFields specialisations turn the record into tuples for the
 * file and rebuild it from the values read. Purchases test the price against the money in
 * hundredths before they change anything.
 */
#include "Inventory.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "SaveFile.h"
#include "Store.h"
#include "StoreItem.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/Inventory";

}  // namespace

namespace util {

// [key, amount]
template <>
struct RecordFields<InventoryItem> {
  // The order of this tuple is the order in the file and must match the parameters of assign.
  static auto of(const InventoryItem& item) {
    return std::make_tuple(item.getKey(), item.getAmount());
  }
  static bool assign(InventoryItem& item, const std::string& key, int amount) {
    item = InventoryItem(key, amount);
    return true;
  }
};

template <>
struct RecordFields<Inventory::Record> {
  static auto of(const Inventory::Record& inventory) {
    return std::make_tuple(inventory.money, inventory.items);
  }
  // The money is tested before anything is assigned, so a refused record leaves `inventory` as it
  // was.
  static bool assign(Inventory::Record& inventory, float money,
                     std::map<std::string, InventoryItem>&& items) {
    // Coins that are not a number would stay so for good.
    if (!std::isfinite(money)) return false;
    // The map key is the one that lookups use; the copy inside the entry may be
    // missing from a short entry, so the map key wins.
    for (auto& [key, item] : items) item = InventoryItem(key, item.getAmount());
    inventory = {money, std::move(items)};
    return true;
  }
};

}  // namespace util

Inventory* Inventory::create(const std::string& name) {
  return roost::finishCreate(new Inventory(name), true);
}

Inventory::Inventory(const std::string& name) : util::Storage(name) {
  // A virtual call made in a constructor runs this class's own version, not an override in a
  // derived class.
  loadFromFile();
}

bool Inventory::saveToFile() {
  return util::saveToFile(record_, path());
}

bool Inventory::loadFromFile() {
  return util::loadFromFile(record_, path());
}

// Widening to double before multiplying keeps the product from being rounded to float first:
// 6.99999905 becomes about 699.999905 and rounds to 700, the same as 7.
double Inventory::hundredths(float coins) {
  return std::round(static_cast<double>(coins) * 100);
}

bool Inventory::covers(float money, float cost) {
  return hundredths(money) >= hundredths(cost);
}

void Inventory::setMoney(float money) {
  record_.money = money;
  save();
}

void Inventory::earnMoney(float amount) {
  ROOST_CHECK(amount >= 0, kSource, "earnMoney");
  if (amount == 0) return;
  const float money = getMoney() + amount;
  // Coins that are no number would make the file unreadable, and all with it.
  if (!std::isfinite(amount) || !std::isfinite(money)) {
    roost::logWarning("earnMoney: %f coins refused", static_cast<double>(amount));
    return;
  }
  setMoney(money);
  // Comes after setMoney, so a delegate that asks for the total sees the new one.
  if (delegate_) delegate_->inventoryDidEarnMoney(this, amount);
}

// Every refusal comes before the first change, so false never leaves a half-made purchase.
bool Inventory::buyItemFromStore(const std::string& key, Store* store, int amount, float discount) {
  if (!ROOST_CHECK(amount >= 1, kSource, "buyItemFromStore")) return false;
  if (!ROOST_CHECK(discount >= 0 && discount <= 1, kSource, "buyItemFromStore")) return false;
  StoreItem* item = store ? store->itemForKey(key) : nullptr;
  if (!item) return false;
  const float cost = item->getPrice() * static_cast<float>(amount) * discount;
  if (!std::isfinite(cost) || !covers(record_.money, cost)) return false;
  // What the rounding let through is no debt: 6.99999905 pays for 7.
  const float money = std::max(record_.money - cost, 0.0f);
  auto found = record_.items.find(key);
  if (found != record_.items.end()) {
    found->second.setAmount(found->second.getAmount() + amount);
  } else {
    record_.items.emplace(key, InventoryItem(key, amount));
  }
  // Last on purpose: its save writes the new units and the payment together. Called before the
  // units were added, it would save a payment without them.
  setMoney(money);
  return true;
}

bool Inventory::useItem(const std::string& key, int amount) {
  ROOST_CHECK(amount >= 1, kSource, "useItem");
  auto found = record_.items.find(key);
  // An item without an entry counts as too few; the starting units are handed out by
  // amountForItem, not here.
  if (found == record_.items.end() || found->second.getAmount() < amount) return false;
  // An entry that falls to 0 stays in the map. If it were erased, amountForItem would hand out the
  // starting units again.
  found->second.setAmount(found->second.getAmount() - amount);
  save();
  return true;
}

int Inventory::amountForItem(const std::string& key) {
  auto found = record_.items.find(key);
  if (found == record_.items.end()) {
    // emplace answers an iterator and a flag; the iterator is kept so that the return below reads
    // the new entry.
    found = record_.items.emplace(key, InventoryItem(key, kStartingAmount)).first;
    save();
  }
  return found->second.getAmount();
}
