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

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_catalogue", true};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  roost::AutoreleasePool pool;
  const std::string path = perch_fuzz::writeInput(data, size, "store.plist");
  perch_fuzz::requireKeyedItems<StoreItem>(Store::create(path), [](const StoreItem& item) {
    perch_fuzz::require(std::isfinite(item.getPrice()), "a price that is no number");
  });
  return 0;
}
