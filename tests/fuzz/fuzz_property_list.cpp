// Reads arbitrary bytes as a property list, XML or binary, with either root.
// Properties besides the sanitizers: the reader always answers a container,
// and what it answers holds only strings, arrays and dictionaries, nested no
// deeper than its limit.
#include <cstdint>

#include "FuzzAssets.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/PropertyList.h"

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_property_list", false};

namespace {

// Checks the tree below `object`, which stands at `level` (the root is 1).
void checkTree(const roost::Object* object, int level) {
  if (dynamic_cast<const roost::String*>(object)) return;
  perch_fuzz::require(level <= roost::PropertyList::kMaxDepth, "nested beyond the limit");
  if (auto* array = dynamic_cast<const roost::Array*>(object)) {
    for (const roost::Object* child : *array) checkTree(child, level + 1);
    return;
  }
  auto* dictionary = dynamic_cast<const roost::Dictionary*>(object);
  perch_fuzz::require(dictionary != nullptr, "a value of another kind");
  for (const auto& [key, child] : *dictionary) checkTree(child, level + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  roost::AutoreleasePool pool;
  const roost::FileData bytes(data, data + size);
  const roost::Dictionary* dictionary = roost::PropertyList::dictionaryFromData(bytes);
  perch_fuzz::require(dictionary != nullptr, "no dictionary");
  checkTree(dictionary, 1);
  const roost::Array* array = roost::PropertyList::arrayFromData(bytes);
  perch_fuzz::require(array != nullptr, "no array");
  checkTree(array, 1);
  return 0;
}
