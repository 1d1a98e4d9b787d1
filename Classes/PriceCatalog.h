#pragma once

#include <map>
#include <string>

#include "engine/base/Object.h"

// Unit prices of the store items in coins, fixed in the program (the catalogue
// file gives only names and descriptions). Keys are the item keys
// "stop-watch", "cut-tail" and "omni-egg".
class PriceCatalog : public roost::Object {
 public:
  static PriceCatalog* create();

  // The price of `key`; a key the catalogue lacks is added with price 0 and
  // answers 0, so an unknown item can never cost anything but also earn nothing.
  virtual float getPrice(const std::string& key);

 protected:
  PriceCatalog();

 private:
  std::map<std::string, float> prices_;
};
