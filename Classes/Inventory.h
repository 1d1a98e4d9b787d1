#pragma once

#include <functional>
#include <map>
#include <string>

#include "InventoryDelegate.h"
#include "InventoryItem.h"
#include "Storage.h"

class Store;

// The player's coins and the units owned of each item, written whole after every
// change. Every item starts with kStartingAmount units, made the first time
// anything asks for its amount.
//
// In the file: [money (CA), {key: [key, amount]}] with the keys raw, in ascending
// byte order.
class Inventory : public util::Storage {
 public:
  static constexpr const char* kFileName = "inventory";
  static constexpr int kStartingAmount = 2;
  // The coins an inventory can hold: from 0 to 2^24, the most whole coins
  // that the float still counts one by one. That is far beyond what rounds
  // pay (a round of the most points, Score::kMostPoints, pays under 101,000)
  // and over sixteen of the largest reports of the offers wall
  // (kMaxCoinsFromHost). Earnings stop there; a saved amount outside is damage.
  static constexpr float kMostMoney = 16777216.0f;
  static bool isPlausibleMoney(float money) { return money >= 0 && money <= kMostMoney; }

  // The persisted fields, in file order.
  struct Record {
    float money = 0;
    std::map<std::string, InventoryItem> items;
  };

  // Binds the file `name` in the writable directory and loads it.
  static Inventory* create(const std::string& name);

  bool saveToFile() override;
  bool loadFromFile() override;
  virtual float getMoney() const { return record_.money; }
  virtual InventoryDelegate* getDelegate() const { return delegate_; }
  // Not retained.
  virtual void setDelegate(InventoryDelegate* delegate) { delegate_ = delegate; }
  // Reports a negative amount. 0 does nothing; otherwise adds, saves and tells the
  // delegate. An amount that is not a number is refused with a log line. The
  // total stops at kMostMoney, with a log line for what is lost; at kMostMoney
  // already, earning changes nothing.
  virtual void earnMoney(float amount);
  // Pays price × amount × discount (1 is full price) from the money and adds the
  // units. False, with nothing changed, when the price is unknown, the money
  // does not cover it (compared in hundredths of a coin) or the units would go
  // beyond InventoryItem::kMostAmount. An amount below 1 or a discount outside 0
  // to 1 is reported and answers false, changing nothing.
  virtual bool buyItemFromStore(const std::string& key, Store* store, int amount, float discount);
  // Takes `amount` units; false, with nothing changed, when there are too few.
  // Reports an amount below 1.
  virtual bool useItem(const std::string& key, int amount);
  // The units owned; an item never asked for before gets kStartingAmount, saved.
  virtual int amountForItem(const std::string& key);

  // Held within 0 and kMostMoney; money that is not a number is refused with a
  // log line.
  void setMoney(float money);

  // Sums of fractions of a coin drift below the amount the player sees (ten
  // earnings of 0.7 make 6.99999905), so money and costs are compared in whole
  // hundredths of a coin: this is the amount in those.
  static double hundredths(float coins);
  // Whether `money` pays for `cost`, in hundredths: what buyItemFromStore asks.
  static bool covers(float money, float cost);

  const std::map<std::string, InventoryItem>& getItems() const { return record_.items; }

 protected:
  explicit Inventory(const std::string& name);

  // Forgets every item (each is back to kStartingAmount at its next query).
  void clearItems() { record_.items.clear(); }

 private:
  Record record_;
  InventoryDelegate* delegate_ = nullptr;
};
