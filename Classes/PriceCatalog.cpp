/*
 * Looks prices up in a table filled at construction; an unknown key joins it at 0.
 */
#include "PriceCatalog.h"

PriceCatalog* PriceCatalog::create() {
  return roost::finishCreate(new PriceCatalog(), true);
}

PriceCatalog::PriceCatalog()
    : prices_{{"stop-watch", 5.0f}, {"cut-tail", 7.0f}, {"omni-egg", 6.0f}} {}

float PriceCatalog::getPrice(const std::string& key) {
  return prices_[key];
}
