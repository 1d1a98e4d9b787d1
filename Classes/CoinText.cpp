#include "CoinText.h"

#include <cmath>

#include "Inventory.h"
#include "StringUtil.h"

namespace util {
namespace {

// Tenths of a coin as text; adding 0 turns a negative zero into "0.0".
std::string tenthsText(double tenths) {
  return stringWithFormat("%.1f", tenths / 10 + 0.0);
}

}  // namespace

std::string coinsText(float coins) {
  return tenthsText(std::floor(Inventory::hundredths(coins) / 10));
}

std::string coinCostText(float cost) {
  return tenthsText(std::ceil(Inventory::hundredths(cost) / 10));
}

}  // namespace util
