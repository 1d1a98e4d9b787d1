#include "GameState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "Color.h"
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

bool allWithin(const int* values, int count, int lowest, int highest) {
  return std::all_of(values, values + count,
                     [=](int value) { return value >= lowest && value <= highest; });
}

// Throws when the stored entries cannot be a round of this game: the board
// and the string have the round's sizes and hold colours (the board also
// empty cells, the string empty places after its birds, at least one), the
// clock has time to run, no more than a move is given, and has run within it,
// and the score is one that a round can reach. A round is one whole: a part
// that cannot be this game's leaves no round, since the others alone cannot
// be played or counted.
void requireThisGamesRound(const GameState::Record& state) {
  for (const Matrixi& board : state.colorMatrices) {
    if (board.getWidth() != GameState::kBoardSize || board.getHeight() != GameState::kBoardSize) {
      throw util::RecordMismatch("the saved board is not 7 by 7 cells");
    }
    if (!allWithin(board.getData(), board.getWidth() * board.getHeight(), kEmptyCell,
                   kColorCount - 1)) {
      throw util::RecordMismatch("a cell of the saved board holds no colour");
    }
  }
  for (const Arrayi& string : state.colorArrays) {
    if (string.getSize() != GameState::kStringLength) {
      throw util::RecordMismatch("the saved string does not hold 4 places");
    }
    const int size = GameState::stringSize(string);
    if (size == 0) throw util::RecordMismatch("the saved string holds no bird");
    for (int i = 0; i < string.getSize(); ++i) {
      const int value = string.valueAt(i);
      if (i < size && (value < 0 || value >= kColorCount)) {
        throw util::RecordMismatch("a bird of the saved string has no colour");
      }
      if (i >= size && value != kEmptyCell) {
        throw util::RecordMismatch("a bird of the saved string follows an empty place");
      }
    }
  }
  for (const Clock& clock : state.clocks) {
    if (!(clock.getDuration() > 0)) {
      throw util::RecordMismatch("the saved clock has no time to run");
    }
    if (clock.getDuration() > Clock::kLongestDuration) {
      throw util::RecordMismatch("the saved clock gives more time than any move");
    }
    if (clock.getElapse() > clock.getDuration()) {
      throw util::RecordMismatch("the saved clock ran beyond its time");
    }
  }
  for (const Score& score : state.scores) {
    if (!Score::isPlausible(score.getValue())) {
      throw util::RecordMismatch("the saved score is not one that a round can reach");
    }
  }
}

// The points as saved: a score that no round can reach would leave a file
// that does not load, and the round with it.
float pointsARoundCanHave(float points) {
  if (Score::isPlausible(points)) return points;
  const float kept = points > 0 ? Score::kMostPoints : 0;
  roost::logWarning("GameState: a score of %g is saved as %g", static_cast<double>(points),
                    static_cast<double>(kept));
  return kept;
}

}  // namespace

namespace util {

// [width, height, [cells, column-major]]
template <>
struct RecordFields<Matrixi> {
  static auto of(const Matrixi& matrix) {
    const int* cells = matrix.getData();
    const size_t count = static_cast<size_t>(matrix.getWidth()) * matrix.getHeight();
    return std::make_tuple(matrix.getWidth(), matrix.getHeight(),
                           std::vector<int>(cells, cells + count));
  }
  static bool assign(Matrixi& matrix, int width, int height, const std::vector<int>& cells) {
    // The counts must agree before anything is allocated from them.
    const bool empty = width == 0 && height == 0 && cells.empty();
    if (!empty && !(width >= 1 && height >= 1 &&
                    int64_t{width} * height == static_cast<int64_t>(cells.size()))) {
      return false;
    }
    matrix = empty ? Matrixi() : Matrixi(width, height, cells.data());
    return true;
  }
};

// [size, [values]]
template <>
struct RecordFields<Arrayi> {
  static auto of(const Arrayi& array) {
    std::vector<int> values;
    for (int i = 0; i < array.getSize(); ++i) values.push_back(array.valueAt(i));
    return std::make_tuple(array.getSize(), values);
  }
  static bool assign(Arrayi& array, int size, const std::vector<int>& values) {
    if (size < 0 || static_cast<size_t>(size) != values.size()) return false;
    array = size == 0 ? Arrayi() : Arrayi(size, values.data());
    return true;
  }
};

// [duration, elapse]
template <>
struct RecordFields<Clock> {
  static auto of(const Clock& clock) {
    return std::make_tuple(clock.getDuration(), clock.getElapse());
  }
  static bool assign(Clock& clock, float duration, float elapse) {
    // A clock that is not a time could never run out, so the round could never end.
    if (!isTime(duration) || !isTime(elapse)) return false;
    clock = Clock(duration);
    clock.setElapse(elapse);
    return true;
  }
};

// [value]
template <>
struct RecordFields<Score> {
  static auto of(const Score& score) { return std::make_tuple(score.getValue()); }
  static bool assign(Score& score, float value) {
    // The score becomes coins: requireThisGamesRound keeps it within what a round can reach.
    score.setValue(value);
    return true;
  }
};

template <>
struct RecordFields<GameState::Record> {
  static auto of(const GameState::Record& state) {
    return std::make_tuple(state.colorMatrices, state.colorArrays, state.clocks, state.scores);
  }
  static bool assign(GameState::Record& state, std::vector<Matrixi>&& colorMatrices,
                     std::vector<Arrayi>&& colorArrays, std::vector<Clock>&& clocks,
                     std::vector<Score>&& scores) {
    // Each list holds the entry of the one waiting round, or none.
    if (colorMatrices.size() > 1 || colorArrays.size() > 1 || clocks.size() > 1 ||
        scores.size() > 1) {
      return false;
    }
    state = {std::move(colorMatrices), std::move(colorArrays), std::move(clocks),
             std::move(scores)};
    requireThisGamesRound(state);
    return true;
  }
};

}  // namespace util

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
  storeSingle(record_.scores, Score(pointsARoundCanHave(score->getValue())));
  return saveToFile();
}

int GameState::stringSize(const Arrayi& colors) {
  int size = 0;
  while (size < colors.getSize() && colors.valueAt(size) != kEmptyCell) ++size;
  return size;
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
