/*
 * Makes the tutorial's inventory and refuses every purchase with false, without looking at the
 * arguments.
 */
#include "FakeInventory.h"

FakeInventory* FakeInventory::create() {
  return roost::finishCreate(new FakeInventory(), true);
}

bool FakeInventory::buyItemFromStore(const std::string& /*key*/, Store* /*store*/, int /*amount*/,
                                     float /*discount*/) {
  return false;
}
