// Writes a seed corpus for fuzz_load_records: valid records of every kind, made
// through the game's own classes as the tests make them, each prefixed with the
// byte that selects its kind. Usage: fuzz_seeds DIRECTORY
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "Arrayi.h"
#include "Clock.h"
#include "FuzzRecords.h"
#include "GameState.h"
#include "Inventory.h"
#include "Matrixi.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "Storage.h"
#include "UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace {

using perch_fuzz::RecordKind;

// `name` is used twice, as the record's file name in the scratch folder and as the seed's name in
// the corpus, so it must be unique. `write` has to leave a record that is not empty under the name
// it is given, or main counts the seed as failed.
struct Seed {
  const char* name;
  RecordKind kind;
  std::function<void(const std::string& fileName)> write;
};

// The cells run through -1 to 4 and start over: i = 0 gives -1, i = 5 gives 4, i = 6 gives -1
// again. That is the range fuzzGameState accepts, though it also demands 7 x 7 of a board that
// loads, so a 2 x 2 round is a well-formed record with a board of another size. `elapse` should
// stay within the clock's 15.
void saveRound(const std::string& fileName, int width, int height, float elapse, float points) {
  std::vector<int> cells;
  for (int i = 0; i < width * height; ++i) cells.push_back(i % 6 - 1);
  const Matrixi matrix(width, height, cells.data());
  const int colors[] = {0, 1, 4, 3};
  Clock clock(15);
  clock.setElapse(elapse);
  GameState::create(fileName)->save(&matrix, Arrayi::create(4, colors), &clock,
                                    Score::create(points));
}

// A settings record of exactly `size` bytes: one text made as long as it takes.
void saveSettingsOfSize(const std::string& fileName, size_t size) {
  // Measures the file, then corrects the length by the difference. For a size of 200000 and 30
  // bytes around the text, the first try writes 100030 bytes, the length becomes 100000 + 200000 -
  // 100030 = 199970, and the second try writes 200000. This needs size / 2 to be at least 64 KiB,
  // so that both tries have the same header, and setStringForKey to have written the file by the
  // time it is measured.
  util::UserDefault* store = util::UserDefault::create(fileName);
  std::error_code error;
  size_t length = size / 2;
  // The text's header has one form for every length from 64 KiB, so a second
  // try comes out right.
  for (int attempt = 0; attempt < 2; ++attempt) {
    store->setStringForKey("k", std::string(length, 't'));
    const auto written =
        static_cast<size_t>(std::filesystem::file_size(util::getWritablePath(fileName), error));
    // Adding before subtracting keeps the unsigned sum from passing below zero on the way.
    length = length + size - written;
  }
}

const std::vector<Seed>& seeds() {
  static const std::vector<Seed> all = {
      {"round-empty", RecordKind::kGameState,
       [](const std::string& name) { GameState::create(name)->saveToFile(); }},
      {"round-small", RecordKind::kGameState,
       [](const std::string& name) { saveRound(name, 2, 2, 2.5f, 15); }},
      {"round-board", RecordKind::kGameState,
       [](const std::string& name) { saveRound(name, 7, 7, 14, 1234.5f); }},
      {"settings-empty", RecordKind::kSettings,
       [](const std::string& name) { util::UserDefault::create(name)->clear(); }},
      {"settings-game", RecordKind::kSettings,
       [](const std::string& name) {
         // Puts whole numbers, fractions and a text into one record.
         util::UserDefault* store = util::UserDefault::create(name);
         store->setIntegerForKey("GameMode", 2);
         store->setIntegerForKey("Tutored", 1);
         store->setFloatForKey("MusicVolumn", 0.7f);
         store->setDoubleForKey("EffectVolumn", 0.25);
         store->setStringForKey(std::string(40, 'k'), "text");
       }},
      // The largest record that the bound of a save file lets through, and one
      // byte more.
      {"settings-at-the-bound", RecordKind::kSettings,
       [](const std::string& name) { saveSettingsOfSize(name, util::kMaxSaveFileSize); }},
      {"settings-beyond-the-bound", RecordKind::kSettings,
       [](const std::string& name) { saveSettingsOfSize(name, util::kMaxSaveFileSize + 1); }},
      {"scores-empty", RecordKind::kScoreHistory,
       [](const std::string& name) { ScoreHistory::create(name)->saveToFile(); }},
      {"scores-some", RecordKind::kScoreHistory,
       [](const std::string& name) {
         ScoreHistory* history = ScoreHistory::create(name);
         // Out of order, with 300 twice and with 70000, which does not fit in 16 bits.
         for (int value : {120, 70000, 300, 300}) history->addScore(value);
       }},
      {"inventory-empty", RecordKind::kInventory,
       [](const std::string& name) { Inventory::create(name)->saveToFile(); }},
      {"inventory-items", RecordKind::kInventory,
       [](const std::string& name) {
         Inventory* inventory = Inventory::create(name);
         inventory->setMoney(15.5f);
         for (const char* key : {"stop-watch", "cut-tail", "omni-egg"}) {
           inventory->amountForItem(key);
         }
         inventory->useItem("cut-tail", 1);
       }},
  };
  return all;
}

}  // namespace

// Exits with 2 on wrong usage, and with 1 if there is no scratch folder or a seed left no record.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::filesystem::path output = argv[1];
  std::error_code error;
  std::filesystem::create_directories(output, error);
  std::string scratch =
      (std::filesystem::temp_directory_path(error) / "perch-seeds-XXXXXX").string();
  if (!::mkdtemp(scratch.data())) {
    std::fprintf(stderr, "cannot make a scratch directory\n");
    return 1;
  }
  // Must come before the first seed is written: the records' names are resolved against this
  // folder.
  roost::FileSystem::current()->setWritablePath(scratch);
  roost::setLogSink([](const std::string&) {});

  int failures = 0;
  for (const Seed& seed : seeds()) {
    roost::AutoreleasePool pool;
    seed.write(seed.name);
    std::ifstream input(util::getWritablePath(seed.name), std::ios::binary);
    std::string record((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    // A file that is missing or cannot be opened also reads as empty. The other seeds are still
    // written; the exit status tells of the failure.
    if (record.empty()) {
      std::fprintf(stderr, "no record written for %s\n", seed.name);
      ++failures;
      continue;
    }
    // The saved file is scrambled, but the fuzz target scrambles its input itself, so a seed must
    // hold the plain record.
    util::xorBuffer(record.data(), static_cast<int>(record.size()));
    // The cast writes the kind as one raw byte, 2 as the byte 0x02 and not as the digit "2", and
    // kindOfInput turns it back into the same kind.
    std::ofstream(output / seed.name, std::ios::binary | std::ios::trunc)
        << static_cast<char>(seed.kind) << record;
  }
  std::filesystem::remove_all(scratch, error);
  return failures == 0 ? 0 : 1;
}
