// Loads arbitrary bytes as each kind of save record. The first byte of an input
// picks the kind; the rest is the plain record, scrambled and written as the file
// so that the whole loading path runs. Properties checked besides the
// sanitizers: loading raises no assertion report, a loaded object keeps its own
// invariants, and writing it and loading the result gives the same values.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzRecords.h"
#include "GameState.h"
#include "Inventory.h"
#include "ScoreHistory.h"
#include "Storage.h"
#include "UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/base/Utf8.h"
#include "engine/platform/FileSystem.h"

namespace {

using perch_fuzz::RecordKind;

// Path of the working directory, with a closing slash. It stays empty until LLVMFuzzerInitialize
// fills it in. The exit handler reads it as well, which is why it sits behind a function with one
// static string.
std::string& workDirectory() {
  static std::string directory;
  return directory;
}

// Runs at normal exit. The empty check covers an exit before the directory was made, and the
// error_code overload reports a failed removal there instead of throwing out of an exit handler.
void removeWorkDirectory() {
  std::error_code error;
  if (!workDirectory().empty()) std::filesystem::remove_all(workDirectory(), error);
}

// Aborts instead of returning an error, because the fuzzing engine counts an abort as a crash and
// keeps the input that caused it. Exit handlers do not run on abort, so the working directory and
// its last record stay on disk.
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_load_records: %s\n", what);
  std::abort();
}

void require(bool condition, const char* what) {
  if (!condition) fail(what);
}

// Scrambles the input with the same XOR that fuzz_seeds uses to unscramble, so the loader sees the
// input's own bytes once it has undone it. Truncating matters because all inputs share one file: a
// short record must not keep the tail of a longer one before it. The temporary stream closes at
// the end of the statement, so the file is complete before anything loads it.
void writeRecordFile(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  util::xorBuffer(bytes.data(), static_cast<int>(bytes.size()));
  std::ofstream(util::getWritablePath(perch_fuzz::kRecordFile), std::ios::binary | std::ios::trunc)
      << bytes;
}

bool sameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Lists the cells column by column. The shape is lost on the way: a 2 x 3 and a 3 x 2 matrix can
// give the same six values, so checkSameRound compares width and height too.
std::vector<int> cellsOf(const Matrixi* matrix) {
  std::vector<int> cells;
  for (int x = 0; x < matrix->getWidth(); ++x) {
    for (int y = 0; y < matrix->getHeight(); ++y) cells.push_back(matrix->valueAt(x, y));
  }
  return cells;
}

std::vector<int> valuesOf(const Arrayi* array) {
  std::vector<int> values;
  for (int i = 0; i < array->getSize(); ++i) values.push_back(array->valueAt(i));
  return values;
}

// Compares a round with its reloaded copy, entry by entry. Each entry is first required to be
// present in both or absent from both; only that makes it valid to test `a` alone and then
// dereference `b`.
void checkSameRound(GameState* a, GameState* b) {
  require(a->loadable() == b->loadable(), "round: loadable differs after a round trip");
  require((a->getColorMatrix() == nullptr) == (b->getColorMatrix() == nullptr), "round: matrix");
  if (a->getColorMatrix()) {
    require(a->getColorMatrix()->getWidth() == b->getColorMatrix()->getWidth() &&
                a->getColorMatrix()->getHeight() == b->getColorMatrix()->getHeight() &&
                cellsOf(a->getColorMatrix()) == cellsOf(b->getColorMatrix()),
            "round: matrix differs after a round trip");
  }
  require((a->getColorArray() == nullptr) == (b->getColorArray() == nullptr), "round: array");
  if (a->getColorArray()) {
    require(valuesOf(a->getColorArray()) == valuesOf(b->getColorArray()),
            "round: array differs after a round trip");
  }
  require((a->getClock() == nullptr) == (b->getClock() == nullptr), "round: clock");
  if (a->getClock()) {
    require(sameBits(a->getClock()->getDuration(), b->getClock()->getDuration()) &&
                sameBits(a->getClock()->getElapse(), b->getClock()->getElapse()),
            "round: clock differs after a round trip");
  }
  require((a->getScore() == nullptr) == (b->getScore() == nullptr), "round: score");
  if (a->getScore()) {
    require(sameBits(a->getScore()->getValue(), b->getScore()->getValue()),
            "round: score differs after a round trip");
  }
}

// Both ends are included, and an empty list passes, so callers check the size separately.
bool allWithin(const std::vector<int>& values, int lowest, int highest) {
  for (int value : values) {
    if (value < lowest || value > highest) return false;
  }
  return true;
}

// The checks on single entries apply even when the round as a whole is not loadable, since each
// entry that is there is tested by itself.
void fuzzGameState() {
  GameState* loaded = GameState::create(perch_fuzz::kRecordFile);
  if (loaded->loadable()) {
    require(loaded->getColorMatrix() && loaded->getColorArray() && loaded->getClock() &&
                loaded->getScore(),
            "round: loadable without all four entries");
  }
  // Whatever loads can be played on this game's board.
  if (const Matrixi* board = loaded->getColorMatrix()) {
    // Cells may be -1 as well as the colours 0 to 4; the string below allows 0 to 4 only.
    require(board->getWidth() == 7 && board->getHeight() == 7 && allWithin(cellsOf(board), -1, 4),
            "round: a board that is not 7 x 7 cells of colours");
  }
  if (const Arrayi* string = loaded->getColorArray()) {
    require(string->getSize() == 4 && allWithin(valuesOf(string), 0, 4),
            "round: a string that is not 4 colours");
  }
  if (const Clock* clock = loaded->getClock()) {
    // Written as conditions that must hold, so a NaN duration or elapse fails too: every
    // comparison with NaN is false.
    require(clock->getDuration() > 0 && clock->getDuration() <= Clock::kLongestDuration &&
                clock->getElapse() >= 0 && clock->getElapse() <= clock->getDuration(),
            "round: a clock that cannot run");
  }
  if (const Score* score = loaded->getScore()) {
    require(Score::isPlausible(score->getValue()), "round: a score that no round reaches");
  }
  // Overwrites the input's file, so the second create reads what the game wrote and not the fuzzed
  // bytes.
  require(loaded->saveToFile(), "round: cannot write what was loaded");
  checkSameRound(loaded, GameState::create(perch_fuzz::kRecordFile));
}

void fuzzSettings() {
  util::UserDefault* loaded = util::UserDefault::create(perch_fuzz::kRecordFile);
  for (const auto& pair : loaded->getTables().integerTable) {
    require(roost::isValidUtf8(pair.first), "settings: a key that is not UTF-8");
  }
  for (const auto& pair : loaded->getTables().doubleTable) {
    require(roost::isValidUtf8(pair.first), "settings: a key that is not UTF-8");
  }
  for (const auto& [key, text] : loaded->getTables().stringTable) {
    require(roost::isValidUtf8(key) && roost::isValidUtf8(text),
            "settings: a key or text that is not UTF-8");
  }
  require(loaded->saveToFile(), "settings: cannot write what was loaded");
  const util::UserDefault::Tables& a = loaded->getTables();
  const util::UserDefault::Tables& b =
      util::UserDefault::create(perch_fuzz::kRecordFile)->getTables();
  require(a.integerTable == b.integerTable && a.stringTable == b.stringTable,
          "settings: tables differ after a round trip");
  // The sizes must match before the loop below, which tests only `left` for the end and would
  // otherwise run `right` past its own. Doubles are left out of the == above because a NaN would
  // never equal itself.
  require(a.doubleTable.size() == b.doubleTable.size(), "settings: doubles differ");
  for (auto left = a.doubleTable.begin(), right = b.doubleTable.begin();
       left != a.doubleTable.end(); ++left, ++right) {
    require(left->first == right->first && sameBits(left->second, right->second),
            "settings: doubles differ after a round trip");
  }
}

void fuzzScoreHistory() {
  ScoreHistory* loaded = ScoreHistory::create(perch_fuzz::kRecordFile);
  require(loaded->saveToFile(), "scores: cannot write what was loaded");
  ScoreHistory* again = ScoreHistory::create(perch_fuzz::kRecordFile);
  require(loaded->getSizeLimit() == again->getSizeLimit() &&
              loaded->getScoreList() == again->getScoreList(),
          "scores: history differs after a round trip");
  require(ScoreHistory::isPlausibleSizeLimit(loaded->getSizeLimit()),
          "scores: a limit outside its range");
  for (const ScoreHistoryItem& item : loaded->getScoreList()) {
    require(ScoreHistoryItem::isPlausibleValue(item.getValue()) &&
                util::Date::isPlausible(item.getDate().getSeconds()),
            "scores: an entry that no round made");
  }
  // Whatever limit and list a file brings, the questions and a new score work.
  loaded->rankScore(100);
  // The answers are dropped: the calls only have to get through whatever limit and list were
  // loaded, an empty list included.
  loaded->getBestScore();
  loaded->addScore(100);
  const auto& list = loaded->getScoreList();
  // The limit is required of the list only here, after addScore; the loaded list is not measured
  // against it before.
  require(list.size() <= static_cast<size_t>(loaded->getSizeLimit()),
          "scores: more entries than the limit after a new score");
}

void fuzzInventory() {
  Inventory* loaded = Inventory::create(perch_fuzz::kRecordFile);
  require(Inventory::isPlausibleMoney(loaded->getMoney()), "inventory: coins outside their range");
  for (const auto& [key, item] : loaded->getItems()) {
    require(item.getKey() == key, "inventory: entry named unlike its key");
    require(roost::isValidUtf8(key) && InventoryItem::isPlausibleAmount(item.getAmount()),
            "inventory: an item that no player holds");
  }
  require(loaded->saveToFile(), "inventory: cannot write what was loaded");
  Inventory* again = Inventory::create(perch_fuzz::kRecordFile);
  require(sameBits(loaded->getMoney(), again->getMoney()), "inventory: money differs");
  require(loaded->getItems().size() == again->getItems().size(), "inventory: items differ");
  // Walks both tables in step, relying on the equal sizes required just above to keep `right`
  // within its table.
  for (auto left = loaded->getItems().begin(), right = again->getItems().begin();
       left != loaded->getItems().end(); ++left, ++right) {
    require(left->first == right->first && left->second.getAmount() == right->second.getAmount(),
            "inventory: items differ after a round trip");
  }
  // These come after the round trip is compared, so that a change they make to the inventory
  // cannot upset it.
  loaded->amountForItem("stop-watch");
  loaded->useItem("stop-watch", 1);
}

}  // namespace

// The fuzzing engine calls this once, before the first input. The folder, log sink and message box
// handler set here then serve every input.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / "perch-fuzz-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so `pattern` holds the real path from here on.
  if (!::mkdtemp(pattern.data())) fail("cannot make a working directory");
  workDirectory() = pattern + "/";
  // Registered after the first call of workDirectory(), which built its static string. Exit undoes
  // things in reverse order, so the handler still finds the string alive.
  std::atexit(removeWorkDirectory);
  roost::FileSystem::current()->setWritablePath(workDirectory());
  roost::setLogSink([](const std::string&) {});
  // Loading reports damage in the log only; an assertion box means a fault.
  roost::setMessageBoxHandler([](const std::string& message, const std::string&) {
    // Prints the message before aborting, so that the crash output says which assertion was
    // raised.
    std::fprintf(stderr, "fuzz_load_records: message box: %s\n", message.c_str());
    std::abort();
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An empty input has no byte to choose a kind with, and size - 1 below would wrap around to a
  // huge length.
  if (size == 0) return 0;
  // Opened before any loading and closed on return, so objects autoreleased during one input last
  // through its checks and do not pile up over the run.
  roost::AutoreleasePool pool;
  // An input of one byte is valid and gives an empty record file.
  writeRecordFile(data + 1, size - 1);
  // The first byte is taken modulo 4, so each value picks a kind: 6 gives 6 % 4 = 2, the score
  // history. A new kind needs a case here and a higher kRecordKindCount.
  switch (perch_fuzz::kindOfInput(data[0])) {
    case RecordKind::kGameState:
      fuzzGameState();
      break;
    case RecordKind::kSettings:
      fuzzSettings();
      break;
    case RecordKind::kScoreHistory:
      fuzzScoreHistory();
      break;
    case RecordKind::kInventory:
      fuzzInventory();
      break;
  }
  return 0;
}
