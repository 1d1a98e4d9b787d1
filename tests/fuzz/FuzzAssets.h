#pragma once

// What the fuzz targets of asset readers share (FuzzAssets.cpp): a quiet
// engine, a working folder of their own, and the input written there as a file
// for readers that take a path. Their seeds are the real files of Resources/
// (tools/fuzz).

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Dictionary.h"

namespace perch_fuzz {

// Each target defines its own.
struct AssetTarget {
  const char* name;
  // Whether the reader shows message boxes by its contract; otherwise one is a fault.
  bool messageBoxesAllowed;
};
extern const AssetTarget kAssetTarget;

// Ends the run with `what` unless `condition` holds.
void require(bool condition, const char* what);

// Writes the input as the file `name` in the working folder; answers its path.
std::string writeInput(const uint8_t* data, size_t size, const std::string& name);

// What every keyed list of entries (the store's catalogue, the tutorial's
// texts) keeps whatever its file: a table, each entry an Item that carries its
// own key, is found by it and has a line limit that is not negative. `check`
// looks at each item further.
template <class Item, class List, class Check>
void requireKeyedItems(const List* list, Check check) {
  require(list && list->getItemDict(), "no item table");
  for (const auto& [key, object] : *list->getItemDict()) {
    auto* item = dynamic_cast<Item*>(object);
    require(item && item->getKey() == key, "an item named unlike its key");
    require(item->getLineLimit() >= 0, "a negative line limit");
    require(list->itemForKey(key) == item, "an item not found by its key");
    check(*item);
  }
}

}  // namespace perch_fuzz
