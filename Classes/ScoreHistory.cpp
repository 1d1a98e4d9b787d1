#include "ScoreHistory.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "SaveFile.h"
#include "engine/base/Assert.h"

namespace util {

// [seconds]
template <>
struct RecordFields<Date> {
  static auto of(const Date& date) { return std::make_tuple(date.getSeconds()); }
  static bool assign(Date& date, int64_t seconds) {
    date = Date(seconds);
    return true;
  }
};

// [value, date]
template <>
struct RecordFields<ScoreHistoryItem> {
  static auto of(const ScoreHistoryItem& item) {
    return std::make_tuple(item.getValue(), item.getDate());
  }
  static bool assign(ScoreHistoryItem& item, int value, Date date) {
    item = ScoreHistoryItem(value, date);
    return true;
  }
};

template <>
struct RecordFields<ScoreHistory::Record> : PlainRecordFields<ScoreHistory::Record> {
  static auto of(const ScoreHistory::Record& history) {
    return std::make_tuple(history.sizeLimit, history.scoreList);
  }
};

}  // namespace util

ScoreHistory* ScoreHistory::create(const std::string& key) {
  return roost::finishCreate(new ScoreHistory(key), true);
}

ScoreHistory::ScoreHistory(const std::string& key) : util::Storage(key) {
  loadFromFile();
}

bool ScoreHistory::saveToFile() {
  return util::saveToFile(record_, path());
}

bool ScoreHistory::loadFromFile() {
  return util::loadFromFile(record_, path());
}

void ScoreHistory::addScore(int value) {
  addScore(value, util::Date());
}

void ScoreHistory::addScore(int value, util::Date date) {
  if (value == 0) return;
  auto& list = record_.scoreList;
  // A limit that a file brought in may exceed what a save file can hold; keeping
  // more would write a history that cannot be read back.
  const long long limit =
      std::min<long long>(record_.sizeLimit, static_cast<long long>(util::kMaxContainerSize));
  const long long size = static_cast<long long>(list.size());
  // A limit below 1 has no worst kept entry to compare with: nothing enters.
  const bool ranks =
      size < limit || (limit >= 1 && value >= list[static_cast<size_t>(limit - 1)].getValue());
  if (ranks) {
    list.emplace_back(value, date);
    // Stable, so entries that a file brought in with equal rank keep their order.
    std::stable_sort(list.begin(), list.end());
  }
  while (!list.empty() && static_cast<long long>(list.size()) > limit) list.pop_back();
  save();
}

int ScoreHistory::countEntries(int value, util::Date date) const {
  const ScoreHistoryItem entry(value, date);
  return static_cast<int>(std::count(record_.scoreList.begin(), record_.scoreList.end(), entry));
}

int ScoreHistory::rankScore(int value) const {
  if (value == 0) return -1;
  const auto& list = record_.scoreList;
  auto place = std::find_if(list.begin(), list.end(), [value](const ScoreHistoryItem& item) {
    return value >= item.getValue();
  });
  return static_cast<int>(place - list.begin());
}

int ScoreHistory::getBestScore() const {
  return record_.scoreList.empty() ? 0 : record_.scoreList.front().getValue();
}

void ScoreHistory::setSizeLimit(int limit) {
  ROOST_CHECK(limit >= 1, "Classes/ScoreHistory", "setSizeLimit");
  record_.sizeLimit = limit;
  save();
}
