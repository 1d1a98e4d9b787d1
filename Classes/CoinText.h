#pragma once

#include <string>

// Coins as the player reads them, on every screen that shows them: always one
// decimal ("0.9", "11.1", "0.0", "7.0"). One decimal is enough for every sum
// the store asks (prices are whole and the bulk discounts make tenths), keeps a
// counting label's width steady, and lets the round's earnings, the store's
// total and a price be compared at a glance. The amounts themselves are kept
// to the hundredth; only their text is cut, in the inventory's hundredths.
namespace util {

// Coins held or earned, rounded down, so that a sum shown is never more than
// the player has: ten earnings of 0.7 show "7.0", 6.99 coins show "6.9".
std::string coinsText(float coins);
// A price, rounded up, so that coins shown as covering it do cover it.
std::string coinCostText(float cost);

}  // namespace util
