#include "ScoreHistory.h"

#include <algorithm>

#include "SaveFile.h"
#include "engine/base/Assert.h"

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
  namespace adaptor {

  // [seconds]
  template <>
  struct pack<util::Date> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out,
                                        const util::Date& date) const {
      out.pack_array(1);
      out.pack(date.getSeconds());
      return out;
    }
  };

  template <>
  struct convert<util::Date> {
    const msgpack::object& operator()(const msgpack::object& record, util::Date& date) const {
      int64_t seconds = date.getSeconds();
      util::RecordReader(record) >> seconds;
      date = util::Date(seconds);
      return record;
    }
  };

  // [value, date]
  template <>
  struct pack<ScoreHistoryItem> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out,
                                        const ScoreHistoryItem& item) const {
      out.pack_array(2);
      out.pack(item.getValue());
      out.pack(item.getDate());
      return out;
    }
  };

  template <>
  struct convert<ScoreHistoryItem> {
    const msgpack::object& operator()(const msgpack::object& record, ScoreHistoryItem& item) const {
      int value = item.getValue();
      util::Date date = item.getDate();
      util::RecordReader(record) >> value >> date;
      item = ScoreHistoryItem(value, date);
      return record;
    }
  };

  template <>
  struct pack<ScoreHistory::Record> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out,
                                        const ScoreHistory::Record& history) const {
      out.pack_array(2);
      out.pack(history.sizeLimit);
      out.pack(history.scoreList);
      return out;
    }
  };

  template <>
  struct convert<ScoreHistory::Record> {
    const msgpack::object& operator()(const msgpack::object& record,
                                      ScoreHistory::Record& history) const {
      util::RecordReader(record) >> history.sizeLimit >> history.scoreList;
      return record;
    }
  };

  }  // namespace adaptor
}  // MSGPACK_API_VERSION_NAMESPACE
}  // namespace msgpack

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
    list.emplace_back(value);
    // Stable, so entries that a file brought in with equal rank keep their order.
    std::stable_sort(list.begin(), list.end());
  }
  while (!list.empty() && static_cast<long long>(list.size()) > limit) list.pop_back();
  save();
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
