// Reads arbitrary bytes as the store catalogue. Properties besides the
// sanitizers: the store always has its item table, each item carries its own
// key and a price that is a number, and a line limit is never negative. A
// catalogue without its "catalog" dictionary shows the assertion box by
// contract, so message boxes are no fault here.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzAssets.h"
#include "Store.h"
#include "StoreItem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_catalogue", true};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  roost::AutoreleasePool pool;
  const std::string path = perch_fuzz::writeInput(data, size, "store.plist");
  Store* store = Store::create(path);
  perch_fuzz::require(store && store->getItemDict(), "no item table");
  for (const auto& [key, object] : *store->getItemDict()) {
    auto* item = dynamic_cast<StoreItem*>(object);
    perch_fuzz::require(item && item->getKey() == key, "an item named unlike its key");
    perch_fuzz::require(std::isfinite(item->getPrice()), "a price that is no number");
    perch_fuzz::require(item->getLineLimit() >= 0, "a negative line limit");
    perch_fuzz::require(store->itemForKey(key) == item, "an item not found by its key");
  }
  return 0;
}
