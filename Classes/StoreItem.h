#pragma once

#include <string>

#include "engine/base/Object.h"

namespace roost {
class Dictionary;
}

// One entry of the store catalogue: the item key, its unit price in coins and
// the texts the store card shows, already in the language of the catalogue file.
class StoreItem : public roost::Object {
 public:
  // Reads "name", "description" and "line-limit" from `entry` (a catalogue
  // entry of the property list). Missing texts are empty; a missing or empty
  // line limit is 0, and so is one that is negative. Texts of the wrong kind and
  // line limits that are not numbers are logged.
  static StoreItem* create(const std::string& key, float price, const roost::Dictionary* entry);

  virtual const std::string& getKey() const { return key_; }
  virtual float getPrice() const { return price_; }
  virtual const std::string& getName() const { return name_; }
  virtual const std::string& getDescription() const { return description_; }
  // The wrapping width of the description in units of the font size (roughly
  // characters per line); 0 when the file gives none.
  virtual int getLineLimit() const { return lineLimit_; }

 protected:
  StoreItem(const std::string& key, float price, const roost::Dictionary* entry);

 private:
  // How the log lines about a damaged entry name it.
  std::string owner() const;

  std::string key_;
  float price_;
  std::string name_;
  std::string description_;
  int lineLimit_;
};
