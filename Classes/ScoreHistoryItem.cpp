/*
 * Ranks, compares and prints history entries by their points and date alone.
 */
#include "ScoreHistoryItem.h"

#include "engine/base/Log.h"

ScoreHistoryItem* ScoreHistoryItem::create(int value) {
  return roost::finishCreate(new ScoreHistoryItem(value), true);
}

bool ScoreHistoryItem::operator<(const ScoreHistoryItem& other) const {
  if (value_ != other.value_) return value_ > other.value_;
  // The operands are swapped to put later dates first; of two entries alike in both, neither ranks
  // before the other, as sorting requires.
  return other.date_ < date_;
}

bool ScoreHistoryItem::operator==(const ScoreHistoryItem& other) const {
  return value_ == other.value_ && date_ == other.date_;
}

std::string ScoreHistoryItem::description() const {
  return roost::formatString("%d, %lld", value_, static_cast<long long>(date_.getSeconds()));
}
