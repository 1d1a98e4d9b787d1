#include "GameState.h"

#include <cmath>
#include <cstdint>

#include "SaveFile.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace {

template <class T>
void storeSingle(std::vector<T>& list, const T& value) {
  if (list.empty()) {
    list.push_back(value);
  } else {
    list.front() = value;
  }
}

template <class T>
T* singleEntry(std::vector<T>& list) {
  return list.empty() ? nullptr : &list.front();
}

bool isTime(float seconds) {
  return std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
  namespace adaptor {

  // [width, height, [cells, column-major]]
  template <>
  struct pack<Matrixi> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out, const Matrixi& matrix) const {
      const int cells = matrix.getWidth() * matrix.getHeight();
      out.pack_array(3);
      out.pack(matrix.getWidth());
      out.pack(matrix.getHeight());
      out.pack_array(static_cast<uint32_t>(cells));
      for (int i = 0; i < cells; ++i) out.pack(matrix.getData()[i]);
      return out;
    }
  };

  template <>
  struct convert<Matrixi> {
    const msgpack::object& operator()(const msgpack::object& record, Matrixi& matrix) const {
      int width = matrix.getWidth();
      int height = matrix.getHeight();
      std::vector<int> cells(matrix.getData(),
                             matrix.getData() + static_cast<size_t>(width) * height);
      util::RecordReader(record) >> width >> height >> cells;
      // The counts must agree before anything is allocated from them.
      const bool empty = width == 0 && height == 0 && cells.empty();
      util::requireRecord(empty || (width >= 1 && height >= 1 &&
                                    int64_t{width} * height == static_cast<int64_t>(cells.size())));
      matrix = empty ? Matrixi() : Matrixi(width, height, cells.data());
      return record;
    }
  };

  // [size, [values]]
  template <>
  struct pack<Arrayi> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out, const Arrayi& array) const {
      out.pack_array(2);
      out.pack(array.getSize());
      out.pack_array(static_cast<uint32_t>(array.getSize()));
      for (int i = 0; i < array.getSize(); ++i) out.pack(array.valueAt(i));
      return out;
    }
  };

  template <>
  struct convert<Arrayi> {
    const msgpack::object& operator()(const msgpack::object& record, Arrayi& array) const {
      int size = array.getSize();
      std::vector<int> values;
      for (int i = 0; i < size; ++i) values.push_back(array.valueAt(i));
      util::RecordReader(record) >> size >> values;
      util::requireRecord(size >= 0 && static_cast<size_t>(size) == values.size());
      array = size == 0 ? Arrayi() : Arrayi(size, values.data());
      return record;
    }
  };

  // [duration, elapse]
  template <>
  struct pack<Clock> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out, const Clock& clock) const {
      out.pack_array(2);
      out.pack(util::Float32{clock.getDuration()});
      out.pack(util::Float32{clock.getElapse()});
      return out;
    }
  };

  template <>
  struct convert<Clock> {
    const msgpack::object& operator()(const msgpack::object& record, Clock& clock) const {
      float duration = clock.getDuration();
      float elapse = clock.getElapse();
      util::RecordReader(record) >> duration >> elapse;
      // A clock that is not a time could never run out, so the round could never end.
      util::requireRecord(isTime(duration) && isTime(elapse));
      clock = Clock(duration);
      clock.setElapse(elapse);
      return record;
    }
  };

  // [value]
  template <>
  struct pack<Score> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out, const Score& score) const {
      out.pack_array(1);
      out.pack(util::Float32{score.getValue()});
      return out;
    }
  };

  template <>
  struct convert<Score> {
    const msgpack::object& operator()(const msgpack::object& record, Score& score) const {
      float value = score.getValue();
      util::RecordReader(record) >> value;
      // The score becomes coins; a value that is not a number would spoil them for good.
      util::requireRecord(std::isfinite(value));
      score.setValue(value);
      return record;
    }
  };

  template <>
  struct pack<GameState::Record> {
    template <class Stream>
    msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& out,
                                        const GameState::Record& state) const {
      out.pack_array(4);
      out.pack(state.colorMatrices);
      out.pack(state.colorArrays);
      out.pack(state.clocks);
      out.pack(state.scores);
      return out;
    }
  };

  template <>
  struct convert<GameState::Record> {
    const msgpack::object& operator()(const msgpack::object& record,
                                      GameState::Record& state) const {
      util::RecordReader(record) >> state.colorMatrices >> state.colorArrays >> state.clocks >>
          state.scores;
      util::requireRecord(state.colorMatrices.size() <= 1 && state.colorArrays.size() <= 1 &&
                          state.clocks.size() <= 1 && state.scores.size() <= 1);
      return record;
    }
  };

  }  // namespace adaptor
}  // MSGPACK_API_VERSION_NAMESPACE
}  // namespace msgpack

GameState* GameState::create(const std::string& fileName) {
  return roost::finishCreate(new GameState(fileName), true);
}

GameState::GameState(const std::string& fileName) : util::Storage(fileName) {
  loadFromFile();
}

bool GameState::saveToFile() {
  return util::saveToFile(record_, path());
}

bool GameState::loadFromFile() {
  return util::loadFromFile(record_, path());
}

bool GameState::save(const Matrixi* colorMatrix, const Arrayi* colorArray, const Clock* clock,
                     const Score* score) {
  const bool complete = colorMatrix && colorArray && clock && score;
  if (!ROOST_CHECK(complete, "Classes/GameState", "save")) return false;
  storeSingle(record_.colorMatrices, *colorMatrix);
  storeSingle(record_.colorArrays, *colorArray);
  storeSingle(record_.clocks, *clock);
  storeSingle(record_.scores, *score);
  return saveToFile();
}

bool GameState::loadable() const {
  if (record_.colorMatrices.empty() || record_.colorArrays.empty() || record_.clocks.empty() ||
      record_.scores.empty()) {
    return false;
  }
  // A round whose clock has run out is over: it was counted when it ended.
  const Clock& clock = record_.clocks.front();
  return clock.getElapse() < clock.getDuration();
}

Matrixi* GameState::getColorMatrix() {
  return singleEntry(record_.colorMatrices);
}

Arrayi* GameState::getColorArray() {
  return singleEntry(record_.colorArrays);
}

Clock* GameState::getClock() {
  return singleEntry(record_.clocks);
}

Score* GameState::getScore() {
  return singleEntry(record_.scores);
}

void GameState::clear() {
  record_ = Record();
  // The empty round is written before the file is deleted: a file that stays
  // (it cannot be deleted) would otherwise offer the round again at the next
  // start, and count it a second time.
  saveToFile();
  if (removeStorage() || !roost::FileSystem::current()->isFileExist(path())) return;
  roost::logWarning("GameState: cannot delete %s; the empty round is written over it",
                    path().c_str());
}
