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

namespace {

// A limit outside its range gives the default and the list stays; an entry of
// a value that no round scores is no entry; a date that no clock gives is
// the one that an entry without a date gets: now.
void mendHistory(ScoreHistory::Record& history, util::FieldDamage& damage) {
  if (!ScoreHistory::isPlausibleSizeLimit(history.sizeLimit)) {
    damage.push_back(util::notWithin("the limit of the score list", history.sizeLimit,
                                     ScoreHistory::kLeastSizeLimit, ScoreHistory::kMostSizeLimit));
    history.sizeLimit = ScoreHistory::kDefaultSizeLimit;
  }
  auto& list = history.scoreList;
  for (auto entry = list.begin(); entry != list.end();) {
    if (!ScoreHistoryItem::isPlausibleValue(entry->getValue())) {
      damage.push_back(
          util::notWithin("a score", entry->getValue(), 1, ScoreHistoryItem::kMostValue));
      entry = list.erase(entry);
      continue;
    }
    const int64_t seconds = entry->getDate().getSeconds();
    if (!util::Date::isPlausible(seconds)) {
      damage.push_back(
          util::notWithin("the date of a score", seconds, 0, util::Date::kLatestSeconds));
      *entry = ScoreHistoryItem(entry->getValue());
    }
    ++entry;
  }
}

}  // namespace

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
  return util::loadFromFile(record_, path(), mendHistory);
}

void ScoreHistory::addScore(int value) {
  addScore(value, util::Date());
}

void ScoreHistory::addScore(int value, util::Date date) {
  if (value < 1) return;
  value = std::min(value, ScoreHistoryItem::kMostValue);
  auto& list = record_.scoreList;
  // The limit is at least 1 (isPlausibleSizeLimit), so a full list has a worst
  // kept entry to compare with.
  const size_t limit = static_cast<size_t>(record_.sizeLimit);
  if (list.size() < limit || value >= list[limit - 1].getValue()) {
    list.emplace_back(value, date);
    // Stable, so entries that a file brought in with equal rank keep their order.
    std::stable_sort(list.begin(), list.end());
  }
  while (list.size() > limit) list.pop_back();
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
  if (!ROOST_CHECK(isPlausibleSizeLimit(limit), "Classes/ScoreHistory", "setSizeLimit")) return;
  record_.sizeLimit = limit;
  save();
}
