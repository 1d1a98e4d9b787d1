/*
 * Keeps running totals over the rounds and saves them after each change. Construction loads the
 * file, resetting out-of-range fields through mendTotals; addRound and addGroups then stop at the
 * same limits, so a total they saved is not taken for damage on the next load.
 */
#include "PlayTotals.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "SaveFile.h"

namespace util {

// The tuple's order is both the file order and the order in which the struct is rebuilt, so it
// must match Record's declaration.
template <>
struct RecordFields<PlayTotals::Record> : PlainRecordFields<PlayTotals::Record> {
  static auto of(const PlayTotals::Record& totals) {
    return std::make_tuple(totals.rounds, totals.groups, totals.biggestGroup, totals.coins);
  }
};

}  // namespace util

namespace {

// A count outside its range starts again from 0; the other fields stay.
void mendCount(int& count, int most, const char* what, util::FieldDamage& damage) {
  if (count >= 0 && count <= most) return;
  // Reported before the reset, so the message holds the value found.
  damage.push_back(util::notWithin(what, count, 0, most));
  count = 0;
}

void mendTotals(PlayTotals::Record& totals, util::FieldDamage& damage) {
  mendCount(totals.rounds, PlayTotals::kMostCount, "the rounds played", damage);
  mendCount(totals.groups, PlayTotals::kMostCount, "the groups cleared", damage);
  mendCount(totals.biggestGroup, PlayTotals::kMostGroup, "the biggest group", damage);
  // Written as !(in range) so that NaN is damage too.
  if (!(totals.coins >= 0 && totals.coins <= PlayTotals::kMostCoins)) {
    damage.push_back(
        util::notWithin("the coins earned", totals.coins, 0.0f, PlayTotals::kMostCoins));
    totals.coins = 0;
  }
}

// One more, stopping at the most.
int incremented(int count, int by) {
  // Compares by subtraction so that the sum cannot overflow: 999999999 plus 3 gives 1000000000.
  return count > PlayTotals::kMostCount - by ? PlayTotals::kMostCount : count + by;
}

}  // namespace

PlayTotals* PlayTotals::create(const std::string& fileName) {
  return roost::finishCreate(new PlayTotals(fileName), true);
}

PlayTotals::PlayTotals(const std::string& fileName) : util::Storage(fileName) {
  // A failed load leaves the record at its zeros.
  loadFromFile();
}

bool PlayTotals::saveToFile() {
  return util::saveToFile(record_, path());
}

bool PlayTotals::loadFromFile() {
  return util::loadFromFile(record_, path(), mendTotals);
}

void PlayTotals::addRound(float coins) {
  record_.rounds = incremented(record_.rounds, 1);
  // The round counts even when its coins do not; an infinite amount would otherwise push the total
  // to the limit.
  if (std::isfinite(coins) && coins > 0) {
    record_.coins = std::min(record_.coins + coins, kMostCoins);
  }
  save();
}

void PlayTotals::addGroups(const std::vector<int>& cells) {
  if (cells.empty()) return;
  // Each element is one group's size, so the list's length is the number of groups.
  record_.groups = incremented(record_.groups, static_cast<int>(cells.size()));
  for (int group : cells) {
    // biggestGroup never exceeds kMostGroup, so the bounds stay in order.
    record_.biggestGroup = std::clamp(group, record_.biggestGroup, kMostGroup);
  }
  save();
}
