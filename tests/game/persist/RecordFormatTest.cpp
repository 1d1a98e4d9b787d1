// The exact bytes of every record, before scrambling.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Arrayi.h"
#include "Clock.h"
#include "Date.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Inventory.h"
#include "Matrixi.h"
#include "PersistTestSupport.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "Storage.h"
#include "UserDefault.h"

namespace {

using persist_test::hex;
using persist_test::plainRecord;

// Compares records after unscrambling, as hex text, so that a failure shows which byte differs.
// Records are written through the game's own classes and never read back by them here.
class RecordFormatTest : public persist_test::PersistTest {
 protected:
  struct Case {
    const char* name;
    // Writes a record into the file of the given name.
    std::function<void(const std::string& fileName)> write;
    // Must be spelled exactly as hex() prints: upper-case pairs with one space between them.
    std::string expected;
  };

  // Each case writes to a file named after it, so case names must differ within a test; a repeated
  // name would find the earlier case's record on disk.
  void expectRecords(const std::vector<Case>& cases) {
    for (const Case& entry : cases) {
      SCOPED_TRACE(entry.name);
      const std::string fileName = std::string("record-") + entry.name;
      entry.write(fileName);
      EXPECT_EQ(hex(plainRecord(file(fileName))), entry.expected);
    }
  }

  static void saveRound(const std::string& fileName, const Matrixi& matrix, const Arrayi& colors,
                        const Clock& clock, const Score& score) {
    ASSERT_TRUE(GameState::create(fileName)->save(&matrix, &colors, &clock, &score));
  }

  static Clock clockAt(float duration, float elapse) {
    Clock clock(duration);
    clock.setElapse(elapse);
    return clock;
  }
};

TEST_F(RecordFormatTest, SavedRoundsHaveTheirLayout) {
  static const int cells[] = {0, 1, -1, 4};
  static const int colors[] = {0, 1, 2, 3};
  // A round is four lists (94), each empty (90) or with one entry (91). In "round" the matrix is
  // 93 02 02 followed by 94 and its cells, where -1 is FF. The colors are 92 04 and their own
  // array. The clock is 92 with two floats, 15 being CA 41 70 00 00, and the score is 91 with 120
  // as CA 42 F0 00 00.
  expectRecords({
      {"nothing-saved", [](const std::string& name) { GameState::create(name)->saveToFile(); },
       "94 90 90 90 90"},
      {"round",
       [](const std::string& name) {
         saveRound(name, Matrixi(2, 2, cells), Arrayi(4, colors), clockAt(15, 0), Score(120));
       },
       "94 91 93 02 02 94 00 01 FF 04 91 92 04 94 00 01 02 03 "
       "91 92 CA 41 70 00 00 CA 00 00 00 00 91 91 CA 42 F0 00 00"},
      {"fractions",
       [](const std::string& name) {
         saveRound(name, Matrixi(1, 1, 2), Arrayi(1, 4), clockAt(9, 2.5f), Score(0.5f));
       },
       "94 91 93 01 01 91 02 91 92 01 91 04 91 92 CA 41 10 00 00 CA 40 20 00 00 "
       "91 91 CA 3F 00 00 00"},
  });
}

TEST_F(RecordFormatTest, MatrixDataHeaderFollowsTheCellCount) {
  struct Size {
    int width;
    int height;
    const char* header;
  };
  // The sizes sit around the limit of the one-byte array header: 15 cells still give 9F, 16 need
  // DC with a two-byte count, and a full board of 49 has 00 31.
  for (const Size& size : std::vector<Size>{{3, 5, "9F"}, {4, 4, "DC 00 10"}, {7, 7, "DC 00 31"}}) {
    SCOPED_TRACE(size.header);
    const std::string name = "matrix-" + std::to_string(size.width * size.height);
    saveRound(name, Matrixi(size.width, size.height, -1), Arrayi(1, 0), Clock(15), Score(0));
    // Only the start of the record is compared, up to the first cell, FF for -1. The literal 0
    // before each size holds for sizes of one digit.
    const std::string prefix = "94 91 93 0" + std::to_string(size.width) + " 0" +
                               std::to_string(size.height) + " " + size.header + " FF";
    EXPECT_EQ(hex(plainRecord(file(name))).substr(0, prefix.size()), prefix);
  }
}

TEST_F(RecordFormatTest, WholeNumberFloatsKeepTheFloatForms) {
  // A whole number must not shrink to an integer: 15 stays CA 41 70 00 00 and does not become 0F.
  // Scores and money take the four-byte form CA, doubles in the settings the eight-byte form CB,
  // so 2 is CB 40 followed by seven zero bytes.
  expectRecords({
      {"score-15",
       [](const std::string& name) {
         saveRound(name, Matrixi(1, 1, 0), Arrayi(1, 0), clockAt(0, 0), Score(15));
       },
       "94 91 93 01 01 91 00 91 92 01 91 00 91 92 CA 00 00 00 00 CA 00 00 00 00 "
       "91 91 CA 41 70 00 00"},
      {"money-15", [](const std::string& name) { Inventory::create(name)->setMoney(15); },
       "92 CA 41 70 00 00 80"},
      {"double-2",
       [](const std::string& name) { util::UserDefault::create(name)->setDoubleForKey("d", 2); },
       "93 80 81 A1 64 CB 40 00 00 00 00 00 00 00 80"},
      {"double-minus-3",
       [](const std::string& name) { util::UserDefault::create(name)->setDoubleForKey("d", -3); },
       "93 80 81 A1 64 CB C0 08 00 00 00 00 00 00 80"},
  });
}

TEST_F(RecordFormatTest, SettingsHaveTheirLayout) {
  // Settings are three maps in a fixed order: integers, doubles, strings. An empty map is still
  // written as 80, so the record starts with 93 whatever is stored.
  expectRecords({
      {"empty", [](const std::string& name) { util::UserDefault::create(name)->clear(); },
       "93 80 80 80"},
      {"each-table",
       [](const std::string& name) {
         util::UserDefault* store = util::UserDefault::create(name);
         // "b" is stored before "a" but comes second in the record, so the order of the calls
         // leaves no trace in the file.
         store->setIntegerForKey("b", 200);
         store->setIntegerForKey("a", -1);
         store->setDoubleForKey("v", 0.5);
         store->setStringForKey("s", "hi");
       },
       "93 82 A1 61 FF A1 62 CC C8 81 A1 76 CB 3F E0 00 00 00 00 00 00 81 A1 73 A2 68 69"},
      {"keys-in-byte-order",
       [](const std::string& name) {
         util::UserDefault* store = util::UserDefault::create(name);
         // Keys sort by unsigned byte value: B (42), a (61), b (62), then the two-byte key
         // starting with C3. Comparing signed chars would put that last one first.
         for (const char* key : {"b", "\xC3\xA9", "a", "B"}) store->setIntegerForKey(key, 1);
       },
       "93 84 A1 42 01 A1 61 01 A1 62 01 A2 C3 A9 01 80 80"},
      {"game-setting",
       [](const std::string& name) {
         GameSetting* setting = GameSetting::create(name);
         // The flag is stored as the integer 1 beside the mode. The effect volume is not set here
         // and so has no entry in the record.
         setting->setTutored(true);
         setting->setGameMode(GAME_MODE_LEISURE);
         setting->setMusicVolumn(0.5f);
       },
       "93 82 A8 47 61 6D 65 4D 6F 64 65 02 A7 54 75 74 6F 72 65 64 01 "
       "81 AB 4D 75 73 69 63 56 6F 6C 75 6D 6E CB 3F E0 00 00 00 00 00 00 80"},
      {"single-precision-widened",
       [](const std::string& name) { util::UserDefault::create(name)->setFloatForKey("f", 0.7f); },
       "93 80 81 A1 66 CB 3F E6 66 66 60 00 00 00 80"},
  });
}

TEST_F(RecordFormatTest, IntegersTakeTheirShortestForm) {
  struct Form {
    int value;
    const char* bytes;
  };
  // The values lie on both sides of each change of form. Non-negative numbers use the unsigned
  // forms CC, CD and CE, negative ones the signed D0, D1 and D2, so 128 and -128 share the byte 80
  // and differ only in the header.
  const std::vector<Form> forms = {
      {0, "00"},
      {127, "7F"},
      {128, "CC 80"},
      {255, "CC FF"},
      {256, "CD 01 00"},
      {65535, "CD FF FF"},
      {65536, "CE 00 01 00 00"},
      {INT_MAX, "CE 7F FF FF FF"},
      {-1, "FF"},
      {-32, "E0"},
      {-33, "D0 DF"},
      {-128, "D0 80"},
      {-129, "D1 FF 7F"},
      {-32769, "D2 FF FF 7F FF"},
      {INT_MIN, "D2 80 00 00 00"},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.value);
    const std::string name = "int" + std::to_string(form.value);
    util::UserDefault::create(name)->setIntegerForKey("k", form.value);
    // 81 A1 6B opens a map of one entry with the key "k"; the closing 80 80 are the empty double
    // and string maps.
    EXPECT_EQ(hex(plainRecord(file(name))), std::string("93 81 A1 6B ") + form.bytes + " 80 80");
  }
}

TEST_F(RecordFormatTest, StringsKeepTheRawForms) {
  struct Form {
    size_t length;
    const char* header;
  };
  // From 32 to 65535 characters the header is DA with a two-byte length, even where one byte would
  // hold it: 255 gives DA 00 FF. At 65536 the length takes four bytes after DB.
  const std::vector<Form> forms = {
      {0, "A0"},         {1, "A1"},           {31, "BF"},
      {32, "DA 00 20"},  {200, "DA 00 C8"},   {255, "DA 00 FF"},
      {256, "DA 01 00"}, {65535, "DA FF FF"}, {65536, "DB 00 01 00 00"}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.length);
    const std::string text(form.length, 'x');
    const std::string value = "value" + std::to_string(form.length);
    util::UserDefault::create(value)->setStringForKey("k", text);
    // The empty text adds no pairs, so it must not add a separating space either.
    EXPECT_EQ(hex(plainRecord(file(value))), std::string("93 80 80 81 A1 6B ") + form.header +
                                                 (text.empty() ? "" : " ") + hex(text));
    // Keys are checked with the same headers as values, for lengths 1 to 256; the empty text and
    // the two longest are tried as values only.
    if (form.length == 0 || form.length > 4096) continue;
    const std::string key = "key" + std::to_string(form.length);
    util::UserDefault::create(key)->setIntegerForKey(text, 1);
    EXPECT_EQ(hex(plainRecord(file(key))),
              std::string("93 81 ") + form.header + " " + hex(text) + " 01 80 80");
  }
}

TEST_F(RecordFormatTest, ScoreHistoriesHaveTheirLayout) {
  util::Date::setTimeSource([] { return 1700000000; });  // 65 53 F1 00
  // The record is the size limit, 50 (32), then the entries. 300 (CD 01 2C) stands before 200 (CC
  // C8) though it was added later. Each entry holds its date as an array of one, and the fixed
  // time source makes those bytes predictable.
  expectRecords({
      {"empty", [](const std::string& name) { ScoreHistory::create(name)->saveToFile(); },
       "92 32 90"},
      {"two-scores",
       [](const std::string& name) {
         ScoreHistory* history = ScoreHistory::create(name);
         history->addScore(200);
         history->addScore(300);
       },
       "92 32 92 92 CD 01 2C 91 CE 65 53 F1 00 92 CC C8 91 CE 65 53 F1 00"},
  });
}

TEST_F(RecordFormatTest, InventoriesHaveTheirLayout) {
  // The ten-character name appears twice, as the map key and again inside the item, each time
  // behind AA.
  const std::string key = hex("stop-watch");
  // Asking for the amount of an item not yet held is enough to write it, with a count of 2; no
  // explicit save follows. The money comes first, as a float even when it is zero.
  expectRecords({
      {"empty", [](const std::string& name) { Inventory::create(name)->saveToFile(); },
       "92 CA 00 00 00 00 80"},
      {"first-item",
       [](const std::string& name) { Inventory::create(name)->amountForItem("stop-watch"); },
       "92 CA 00 00 00 00 81 AA " + key + " 92 AA " + key + " 02"},
  });
}

}  // namespace
