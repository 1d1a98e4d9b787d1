// Damaged save files of every kind load as the defaults with a log line: no
// crash, no assertion, no allocation beyond the bounds. A file whose record
// decodes but holds a value that this game cannot have written (outside its
// field's range, or text that is not UTF-8) loads with that field at its
// default and the rest kept, and the same kind of log line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "Date.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Inventory.h"
#include "PersistTestSupport.h"
#include "PlayTotals.h"
#include "ScoreHistory.h"
#include "UserDefault.h"
#include "support/CaseName.h"

namespace {

using persist_test::bytes;
using persist_test::hex;
using persist_test::plainBoard;
using persist_test::plainMatrix;
using persist_test::plainRecord;
using persist_test::plainRound;
using persist_test::raw;
using persist_test::writePlainRecord;

// kSettings and kGameSetting share one record layout but load through different classes: the first
// goes through util::UserDefault, whose cases damage the encoding and the UTF-8 text, the second
// through GameSetting, whose own cases damage the ranges of known keys. A new kind needs a prefix
// in allDamage(), a case in load() and, unless an existing one fits, a branch in expectDefaults().
enum class Kind { kGameState, kSettings, kGameSetting, kScoreHistory, kInventory, kPlayTotals };

// What stands at the save file's path.
enum class Stand { kFile, kFifo, kFolder };

// The table fills this by position, so the order of the members matters, and the defaulted ones at
// the end let a case stop early. An empty `damage` means only the start of the log line is
// compared. An empty `kept` sends the case down the path that expects the defaults, a filled one
// down the path that saves the object again and compares the bytes.
struct Damage {
  std::string name;
  Kind kind;
  std::string plain;  // the record before scrambling, for a file
  Stand stand = Stand::kFile;
  std::string damage = "";  // what the log says is wrong, when the case checks it
  // For damage of fields: the record as the loaded object writes it back, with
  // the damaged field at its default and the rest as the file had it. Empty
  // when the whole file is damaged and loads as the defaults.
  std::string kept = "";
};

// A record whose one damaged field is logged as `damage` and gives `kept`.
Damage fieldDamage(const char* name, Kind kind, const std::string& plain, const char* damage,
                   const std::string& kept) {
  // `kept` must not be empty here, or the test would take the case for a wholly damaged file and
  // expect the defaults.
  return {name, kind, plain, Stand::kFile, damage, kept};
}

// The parts of a valid round, replaced one at a time by the mismatch cases.
const std::string kBoard = plainBoard(2);
// The bytes are MessagePack: an array of two, first the size 4, then the list of four colours 0,
// 1, 2 and 4. The size is stored beside the list, so the two can disagree, which
// round_arraySizeDisagrees uses with a size of 3 over a list of one.
const std::string kString = bytes("92 04 94 00 01 02 04");
// CA starts a four-byte float. The first is the time of the move, the second the time already
// gone, so a valid clock has the second from 0 up to the first.
const std::string kClock = bytes("92 CA 41 70 00 00 CA 00 00 00 00");  // 15 s, none gone
// A list of one float, 120.
const std::string kScore = bytes("91 CA 42 F0 00 00");
// The bytes of a round after its board.
const size_t kAfterBoard = 3 + kString.size() + kClock.size() + kScore.size();

// A board of 7 × 7 cells of 2 with one cell changed.
std::string boardWith(int value) {
  // Index 24 is row 3, column 3, the middle of the board. The other 48 cells stay valid, so a
  // complaint about a cell can only come from the changed one.
  std::vector<int> cells(49, 2);
  cells[24] = value;
  return plainMatrix(7, 7, cells);
}

// These texts are compared in full with what follows the path in the log line, so rewording a
// message in the game means changing it here too. One text serves several cases, as with the
// boards of 1 by 1, 6 by 7, 8 by 8 and 0 by 0.
constexpr const char* kNoBoard = "the saved board is not 7 by 7 cells";
constexpr const char* kNoCell = "a cell of the saved board holds no colour";
constexpr const char* kNoString = "the saved string does not hold 4 places";
// A colour of -1 is an empty place and not a wrong colour, which is why the cases for this text
// use 5 and -2.
constexpr const char* kNoBird = "a bird of the saved string has no colour";
// The cases show which complaint wins when two could apply. For 0, -1, 5, -1 the gap is reported
// and not the colour 5, because the 5 stands after the first empty place. For -1, 0, 1, 2 the
// first place is already empty, so the string counts as holding no bird at all.
constexpr const char* kBirdAfterAGap = "a bird of the saved string follows an empty place";

// A round of the given board, string, clock and score, and the damage it is logged with.
Damage mismatch(const char* name, const std::string& board, const std::string& string,
                const std::string& clock, const char* damage, const std::string& score = kScore) {
  // `kept` stays empty, so a round with one bad piece is expected to be dropped as a whole, even
  // though its other three pieces are valid.
  return {name, Kind::kGameState, plainRound(board, string, clock, score), Stand::kFile, damage};
}

// Shared by the scores 3e38, 16777218, -1 and NaN. A NaN fails every ordered comparison, so a
// check written only as "too small or too large" would let it through.
constexpr const char* kNoRoundsScore = "the saved score is not one that a round can reach";

// The settings of the game: [{"GameMode": mode, "Tutored": 1}, {"EffectVolumn":
// effect, "MusicVolumn": music}, {}], each value given as its bytes.
std::string plainSettings(const std::string& mode, const std::string& effect,
                          const std::string& music) {
  // The outer array holds the integer, double and string tables in that order. The mode brings its
  // own type byte, while CB, the mark of an eight-byte float, is added here for the two volumes.
  // The keys have to stand in the order in which a save writes them, because EndOfRangeTest
  // compares this very record with the one written back.
  return bytes("93 82") + raw("GameMode") + mode + raw("Tutored") + bytes("01 82") +
         raw("EffectVolumn") + bytes("CB") + effect + raw("MusicVolumn") + bytes("CB") + music +
         bytes("80");
}
// 0.5 and, below, 0.25 as the eight bytes of a double without the CB mark, which plainSettings()
// puts in front. The two differ so that swapped volumes would show in the comparison.
const std::string kHalf = bytes("3F E0 00 00 00 00 00 00");
const std::string kQuarter = bytes("3F D0 00 00 00 00 00 00");

// A score list of entries [value, [seconds]], each given as its bytes.
std::string plainScores(const std::string& limit,
                        const std::vector<std::pair<std::string, std::string>>& entries) {
  // The short array header keeps its length in the low four bits, so this works for up to 15
  // entries: two give 0x92. With 16 the result would be 0x90, the header of an empty list, and the
  // entries after it would be stray bytes.
  std::string record = bytes("92") + limit + static_cast<char>(0x90 | entries.size());
  for (const auto& [value, seconds] : entries)
    record += bytes("92") + value + bytes("91") + seconds;
  // The values are appended as given, so each must already carry its type byte and be in the
  // shortest form, such as CC C8 for 200. A longer form could decode to the same number and still
  // fail the byte comparison after a save.
  return record;
}
// The time of the damaged-file cases: what a date that no clock gives becomes.
constexpr int64_t kNow = 1700000000;
// The same moment as kNow, 0x6553F100 = 1700000000, written as an unsigned 32-bit integer. The two
// must change together, since a replaced date is expected to be written back as exactly these
// bytes.
const std::string kNowBytes = bytes("CE 65 53 F1 00");
// 300 does not fit one byte, so it takes the two-byte form CD; 200 below is above 127 and takes
// the one-byte form CC.
const std::string k300 = bytes("CD 01 2C");
const std::string k200 = bytes("CC C8");

// [money, {"cut-tail": ["cut-tail", units], "omni-egg": ["omni-egg", 3]}].
std::string plainInventory(const std::string& money, const std::string& cutTailUnits) {
  // Money is passed as four bare bytes because the CA mark is added here, while the units bring
  // their own type byte and so can be one byte or a wider integer. Each item name appears twice,
  // as the key of the map and inside its entry.
  return bytes("92 CA") + money + bytes("82") + raw("cut-tail") + bytes("92") + raw("cut-tail") +
         cutTailUnits + raw("omni-egg") + bytes("92") + raw("omni-egg") + bytes("03");
}
// 15 as the bytes of a float, without the CA mark.
const std::string kFifteen = bytes("41 70 00 00");
// What plainInventory(kFifteen, ...) must turn into once cut-tail is dropped: the same 15 coins,
// and a map header that counts one item (81) where the damaged record counted two (82).
const std::string kOnlyOmniEggs =
    bytes("92 CA 41 70 00 00 81") + raw("omni-egg") + bytes("92") + raw("omni-egg") + bytes("03");

// [rounds, groups, biggest group, coins], each given as its bytes.
std::string plainTotals(const std::string& rounds, const std::string& groups,
                        const std::string& biggest, const std::string& coins) {
  // The three counts bring their type bytes and the coins do not, so a case passes plain integers
  // such as 1E for 30 but bare float bytes for the coins.
  return bytes("94") + rounds + groups + biggest + bytes("CA") + coins;
}
// 2 as a float without its mark; kNoCoins is 0 in the same form, which is also what damaged coins
// are expected to be written back as.
const std::string kTwoCoins = bytes("40 00 00 00");
const std::string kNoCoins = bytes("00 00 00 00");

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Damage. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

// Valid records of each kind, cut short by the truncation cases.
const std::string kRound = plainRound(kBoard, kString, kClock, kScore);
// The last three bytes are the value 1 and two empty tables. settings_truncated drops exactly
// these, so its record ends after the key, where the value should begin.
const std::string kSettings = bytes("93 81") + raw("Tutored") + bytes("01 80 80");
// A limit of 50 (0x32) and one entry of 300 points at kNow. Dropping two bytes leaves the date
// with half of its four bytes.
const std::string kScores = bytes("92 32 91 92 CD 01 2C 91 CE 65 53 F1 00");
const std::string kInventory =
    bytes("92 CA 41 70 00 00 81") + raw("cut-tail") + bytes("92") + raw("cut-tail") + bytes("05");

// 7 rounds, 30 groups, a biggest group of 9 and 2 coins. It has to stand below kTwoCoins: globals
// in one source file are initialised in the order of their definitions, and reading that string
// before its turn would be undefined.
const std::string kTotals = plainTotals(bytes("07"), bytes("1E"), bytes("09"), kTwoCoins);

// `dropped` must not exceed the size of the record. The subtraction is unsigned, so a larger value
// would wrap to a huge length, substr() would return the whole record, and the case would test a
// file that is not cut at all.
std::string cut(const std::string& record, size_t dropped) {
  return record.substr(0, record.size() - dropped);
}

// Damage that every kind must survive, whatever its record.
std::vector<Damage> commonDamage(Kind kind, const char* prefix) {
  // The prefix keeps the names of one kind apart from those of the others. The records in the list
  // are wrong for each kind alike: C1 is a byte MessagePack does not use, 2A is a lone integer,
  // and the huge headers announce up to 4294967295 elements with next to nothing behind them, so a
  // loader that reserved memory by the header would ask for gigabytes. The 200 bytes of 0x91 are
  // lists nested 200 deep.
  auto named = [prefix](const char* what) { return std::string(prefix) + what; };
  return {
      {named("_garbage"), kind, bytes("C1 C1 C1 C1")},
      {named("_noArray"), kind, bytes("2A")},
      {named("_string"), kind, raw("hello")},
      {named("_hugeArray"), kind, bytes("DD FF FF FF FF")},
      {named("_hugeMap"), kind, bytes("DF FF FF FF FF")},
      {named("_hugeString"), kind, bytes("DB FF FF FF FF")},
      {named("_hugeNestedArray"), kind, bytes("92 DD 7F FF FF FF 90")},
      {named("_deepNesting"), kind, std::string(200, '\x91')},
      {named("_extension"), kind, bytes("D4 01 00")},
      // No file to read: a FIFO would wait for a writer for ever.
      {named("_fifo"), kind, "", Stand::kFifo},
      {named("_folder"), kind, "", Stand::kFolder},
  };
}

// Entries come in three forms. Bare braces only demand the defaults and some reason in the log,
// mismatch() also demands the exact reason, and fieldDamage() demands the reason and the repaired
// record. Use the last for damage that leaves the other fields intact.
std::vector<Damage> allDamage() {
  // round_truncatedInMatrix drops 47 bytes: the 27 counted by kAfterBoard, which are three list
  // headers and the string, clock and score of 7, 11 and 6 bytes, and then 20 more. Those 20 fall
  // among the board's 49 one-byte cells, so the record breaks off in the middle of them.
  std::vector<Damage> table;
  // The cases named JustBeyond use the next value the stored type can hold. For integers that is
  // one more, such as 16777217 for a score. Floats from 16777216 upwards are 2 apart, so 4B 80 00
  // 01 is 16777218, the number the text for the coins expects. In the same way 41 70 00 01 is the
  // first float above 15 seconds.
  const std::vector<Damage> specific = {
      // Saved round.
      {"round_truncated", Kind::kGameState, cut(kRound, 1)},
      {"round_truncatedInMatrix", Kind::kGameState, cut(kRound, kAfterBoard + 20)},
      {"round_matrixIsAString", Kind::kGameState, bytes("94 91") + raw("x") + bytes("90 90 90")},
      {"round_laterListWrong", Kind::kGameState, bytes("94 91 93 01 01 91 02 2A 90 90")},
      {"round_cellCountDisagrees", Kind::kGameState, bytes("94 91 93 02 02 91 02 90 90 90")},
      {"round_hugeMatrixWithoutCells", Kind::kGameState,
       bytes("94 91 93 CE 00 01 00 00 CE 00 01 00 00 90 90 90 90")},
      {"round_negativeWidth", Kind::kGameState, bytes("94 91 93 FF FF 91 02 90 90 90")},
      {"round_cellNotAnInteger", Kind::kGameState, bytes("94 91 93 01 01 91 C3 90 90 90")},
      {"round_cellBeyondInt", Kind::kGameState,
       bytes("94 91 93 01 01 91 CF 00 00 00 01 00 00 00 "
             "00 90 90 90")},
      {"round_arraySizeDisagrees", Kind::kGameState, bytes("94 90 91 92 03 91 01 90 90")},
      {"round_twoClocks", Kind::kGameState, bytes("94 90 90 92 92 0F 00 92 0F 00 90")},
      {"round_clockNotANumber", Kind::kGameState, bytes("94 90 90 91 92 CA 7F C0 00 00 00 90")},
      {"round_negativeDuration", Kind::kGameState, bytes("94 90 90 91 92 CA BF 80 00 00 00 90")},
      {"round_infiniteScore", Kind::kGameState, bytes("94 90 90 90 91 91 CA 7F 80 00 00")},
      {"round_scoreIsNil", Kind::kGameState, bytes("94 90 90 90 91 91 C0")},
      // Rounds that decode and agree with themselves but are no round of this game.
      mismatch("round_boardOf1x1", plainMatrix(1, 1, {2}), kString, kClock, kNoBoard),
      mismatch("round_boardOf6x7", plainMatrix(6, 7, std::vector<int>(42, 2)), kString, kClock,
               kNoBoard),
      mismatch("round_boardOf8x8", plainMatrix(8, 8, std::vector<int>(64, 2)), kString, kClock,
               kNoBoard),
      mismatch("round_boardOf0x0", bytes("93 00 00 90"), kString, kClock, kNoBoard),
      mismatch("round_cellOf5", boardWith(5), kString, kClock, kNoCell),
      mismatch("round_cellOfMinus2", boardWith(-2), kString, kClock, kNoCell),
      mismatch("round_cellOf99", boardWith(99), kString, kClock, kNoCell),
      mismatch("round_stringOf3", kBoard, bytes("92 03 93 00 01 02"), kClock, kNoString),
      mismatch("round_stringOf5", kBoard, bytes("92 05 95 00 01 02 03 04"), kClock, kNoString),
      mismatch("round_stringEmpty", kBoard, bytes("92 00 90"), kClock, kNoString),
      mismatch("round_stringColourOf5", kBoard, bytes("92 04 94 00 01 05 02"), kClock, kNoBird),
      mismatch("round_stringColourOfMinus2", kBoard, bytes("92 04 94 00 01 FE 02"), kClock,
               kNoBird),
      mismatch("round_stringColourOf5AfterItsSize", kBoard, bytes("92 04 94 00 FF 05 FF"), kClock,
               kBirdAfterAGap),
      // Empty places only after the string's size, which is 1 to 4.
      mismatch("round_stringEmptyBeforeABird", kBoard, bytes("92 04 94 00 FF 01 02"), kClock,
               kBirdAfterAGap),
      mismatch("round_stringEmptyBeforeTheLastBird", kBoard, bytes("92 04 94 00 01 FF 03"), kClock,
               kBirdAfterAGap),
      mismatch("round_stringOfNoBird", kBoard, bytes("92 04 94 FF FF FF FF"), kClock,
               "the saved string holds no bird"),
      mismatch("round_stringOfNoBirdThenOne", kBoard, bytes("92 04 94 FF 00 01 02"), kClock,
               "the saved string holds no bird"),
      mismatch("round_clockOfNoTime", kBoard, kString, bytes("92 CA 00 00 00 00 CA 00 00 00 00"),
               "the saved clock has no time to run"),
      mismatch("round_clockBeyondItsTime", kBoard, kString,
               bytes("92 CA 41 70 00 00 CA 41 80 00 00"), "the saved clock ran beyond its time"),
      mismatch("round_clockBeforeItsStart", kBoard, kString,
               bytes("92 CA 41 70 00 00 CA BF 80 00 00"), "a record does not fit its type"),
      mismatch("round_clockOf16Seconds", kBoard, kString, bytes("92 CA 41 80 00 00 CA 00 00 00 00"),
               "the saved clock gives more time than any move"),
      mismatch("round_clockJustBeyond15Seconds", kBoard, kString,
               bytes("92 CA 41 70 00 01 CA 00 00 00 00"),
               "the saved clock gives more time than any move"),
      // A round is one whole: without a score that a round can reach, no round.
      mismatch("round_scoreOf3e38", kBoard, kString, kClock, kNoRoundsScore,
               bytes("91 CA 7F 61 B1 E6")),
      mismatch("round_scoreJustBeyondTheMost", kBoard, kString, kClock, kNoRoundsScore,
               bytes("91 CA 4B 80 00 01")),
      mismatch("round_scoreOfMinus1", kBoard, kString, kClock, kNoRoundsScore,
               bytes("91 CA BF 80 00 00")),
      mismatch("round_scoreNotANumber", kBoard, kString, kClock, kNoRoundsScore,
               bytes("91 CA 7F C0 00 00")),
      // Settings.
      {"settings_truncated", Kind::kSettings, cut(kSettings, 3)},
      {"settings_textInIntegerTable", Kind::kSettings,
       bytes("93 81") + raw("Tutored") + raw("yes") + bytes("80 80")},
      {"settings_floatInIntegerTable", Kind::kSettings,
       bytes("93 81") + raw("Tutored") + bytes("CB 3F F0 00 00 00 00 00 00 80 80")},
      {"settings_integerBeyondInt", Kind::kSettings,
       bytes("93 81") + raw("Tutored") + bytes("CE FF FF FF FF 80 80")},
      {"settings_keyNotAString", Kind::kSettings, bytes("93 81 01 01 80 80")},
      {"settings_tableIsAnArray", Kind::kSettings, bytes("93 90 80 80")},
      {"settings_laterTableWrong", Kind::kSettings,
       bytes("93 81") + raw("Tutored") + bytes("01 81") + raw("v") + raw("loud") + bytes("80")},
      // Keys and texts that are not UTF-8 are dropped, the rest kept.
      fieldDamage(
          "settings_integerKeyNotUtf8", Kind::kSettings,
          bytes("93 82") + raw("\xC3\x28") + bytes("01") + raw("Tutored") + bytes("01 80 80"),
          "a key of the integer table is not UTF-8",
          bytes("93 81") + raw("Tutored") + bytes("01 80 80")),
      fieldDamage("settings_doubleKeyNotUtf8", Kind::kSettings,
                  bytes("93 81") + raw("Tutored") + bytes("01 81") + raw("\xFF") +
                      bytes("CB 3F F0 00 00 00 00 00 00 80"),
                  "a key of the double table is not UTF-8",
                  bytes("93 81") + raw("Tutored") + bytes("01 80 80")),
      fieldDamage("settings_stringKeyNotUtf8", Kind::kSettings,
                  bytes("93 80 80 81") + raw("\xE4\xBD") + raw("x"),
                  "a key of the string table is not UTF-8", bytes("93 80 80 80")),
      fieldDamage("settings_textNotUtf8", Kind::kSettings,
                  bytes("93 80 80 82") + raw("lang") + raw("en") + raw("name") + raw("\xC0\xAF"),
                  "the text of name is not UTF-8", bytes("93 80 80 81") + raw("lang") + raw("en")),
      // The game's settings out of their ranges read as their defaults.
      fieldDamage("setting_musicVolumnAbove1", Kind::kGameSetting,
                  plainSettings(bytes("01"), kHalf, bytes("3F F8 00 00 00 00 00 00")),
                  "the setting MusicVolumn: 1.5 is not from 0 to 1",
                  bytes("93 82") + raw("GameMode") + bytes("01") + raw("Tutored") + bytes("01 81") +
                      raw("EffectVolumn") + bytes("CB") + kHalf + bytes("80")),
      fieldDamage("setting_effectVolumnBelow0", Kind::kGameSetting,
                  plainSettings(bytes("01"), bytes("BF D0 00 00 00 00 00 00"), kQuarter),
                  "the setting EffectVolumn: -0.25 is not from 0 to 1",
                  bytes("93 82") + raw("GameMode") + bytes("01") + raw("Tutored") + bytes("01 81") +
                      raw("MusicVolumn") + bytes("CB") + kQuarter + bytes("80")),
      fieldDamage("setting_volumnNotANumber", Kind::kGameSetting,
                  plainSettings(bytes("01"), kHalf, bytes("7F F8 00 00 00 00 00 00")),
                  "the setting MusicVolumn: nan is not from 0 to 1",
                  bytes("93 82") + raw("GameMode") + bytes("01") + raw("Tutored") + bytes("01 81") +
                      raw("EffectVolumn") + bytes("CB") + kHalf + bytes("80")),
      fieldDamage(
          "setting_gameModeOf3", Kind::kGameSetting, plainSettings(bytes("03"), kHalf, kQuarter),
          "the setting GameMode: 3 is not from 0 to 2",
          bytes("93 81") + raw("Tutored") + bytes("01 82") + raw("EffectVolumn") + bytes("CB") +
              kHalf + raw("MusicVolumn") + bytes("CB") + kQuarter + bytes("80")),
      fieldDamage("setting_gameModeOfMinus1", Kind::kGameSetting,
                  plainSettings(bytes("FF"), kHalf, kQuarter),
                  "the setting GameMode: -1 is not from 0 to 2",
                  bytes("93 81") + raw("Tutored") + bytes("01 82") + raw("EffectVolumn") +
                      bytes("CB") + kHalf + raw("MusicVolumn") + bytes("CB") + kQuarter +
                      bytes("80")),
      // Score history.
      {"scores_truncated", Kind::kScoreHistory, cut(kScores, 2)},
      {"scores_limitIsAString", Kind::kScoreHistory, bytes("92") + raw("fifty") + bytes("90")},
      {"scores_listIsAMap", Kind::kScoreHistory, bytes("92 32 80")},
      {"scores_valueIsAFloat", Kind::kScoreHistory, bytes("92 32 91 92 CA 42 C8 00 00 91 01")},
      {"scores_dateIsNotAnArray", Kind::kScoreHistory, bytes("92 32 91 92 0A 01")},
      {"scores_laterEntryWrong", Kind::kScoreHistory, bytes("92 32 92 92 0A 91 01 2A")},
      // A limit out of its range gives the default of 50, the list kept.
      fieldDamage("scores_limitOf0", Kind::kScoreHistory,
                  plainScores(bytes("00"), {{k300, kNowBytes}, {k200, kNowBytes}}),
                  "the limit of the score list: 0 is not from 1 to 4096",
                  plainScores(bytes("32"), {{k300, kNowBytes}, {k200, kNowBytes}})),
      fieldDamage("scores_limitOfMinus1", Kind::kScoreHistory,
                  plainScores(bytes("FF"), {{k300, kNowBytes}}),
                  "the limit of the score list: -1 is not from 1 to 4096",
                  plainScores(bytes("32"), {{k300, kNowBytes}})),
      fieldDamage("scores_limitOf4097", Kind::kScoreHistory,
                  plainScores(bytes("CD 10 01"), {{k300, kNowBytes}}),
                  "the limit of the score list: 4097 is not from 1 to 4096",
                  plainScores(bytes("32"), {{k300, kNowBytes}})),
      // An entry of a value that no round scores is dropped.
      fieldDamage("scores_valueOf0", Kind::kScoreHistory,
                  plainScores(bytes("32"), {{k300, kNowBytes}, {bytes("00"), kNowBytes}}),
                  "a score: 0 is not from 1 to 16777216",
                  plainScores(bytes("32"), {{k300, kNowBytes}})),
      fieldDamage("scores_valueOfMinus5", Kind::kScoreHistory,
                  plainScores(bytes("32"), {{bytes("FB"), kNowBytes}, {k200, kNowBytes}}),
                  "a score: -5 is not from 1 to 16777216",
                  plainScores(bytes("32"), {{k200, kNowBytes}})),
      fieldDamage(
          "scores_valueJustBeyondTheMost", Kind::kScoreHistory,
          plainScores(bytes("32"), {{bytes("CE 01 00 00 01"), kNowBytes}, {k200, kNowBytes}}),
          "a score: 16777217 is not from 1 to 16777216",
          plainScores(bytes("32"), {{k200, kNowBytes}})),
      // A date that no clock gives becomes now, as a missing one does.
      fieldDamage("scores_dateBefore1970", Kind::kScoreHistory,
                  plainScores(bytes("32"), {{k300, bytes("FF")}, {k200, bytes("01")}}),
                  "the date of a score: -1 is not from 0 to 253402300799",
                  plainScores(bytes("32"), {{k300, kNowBytes}, {k200, bytes("01")}})),
      fieldDamage("scores_dateAfter9999", Kind::kScoreHistory,
                  plainScores(bytes("32"), {{k300, bytes("CF 00 00 00 3A FF F4 41 80")}}),
                  "the date of a score: 253402300800 is not from 0 to 253402300799",
                  plainScores(bytes("32"), {{k300, kNowBytes}})),
      // Inventory.
      {"inventory_truncated", Kind::kInventory, cut(kInventory, 1)},
      {"inventory_moneyIsAString", Kind::kInventory, bytes("92") + raw("rich") + bytes("80")},
      {"inventory_moneyNotANumber", Kind::kInventory, bytes("92 CA 7F C0 00 00 80")},
      {"inventory_itemsAreAnArray", Kind::kInventory, bytes("92 CA 41 70 00 00 90")},
      {"inventory_amountIsAString", Kind::kInventory,
       bytes("92 CA 41 70 00 00 81") + raw("cut-tail") + bytes("92") + raw("cut-tail") + raw("5")},
      {"inventory_entryNotAnArray", Kind::kInventory,
       bytes("92 CA 41 70 00 00 81") + raw("cut-tail") + bytes("05")},
      // Coins out of their range give none, the items kept.
      fieldDamage("inventory_coinsOfMinus5", Kind::kInventory,
                  plainInventory(bytes("C0 A0 00 00"), bytes("05")),
                  "the coins: -5 is not from 0 to 16777216",
                  plainInventory(bytes("00 00 00 00"), bytes("05"))),
      fieldDamage("inventory_coinsOf3e38", Kind::kInventory,
                  plainInventory(bytes("7F 61 B1 E6"), bytes("05")),
                  "the coins: 3e+38 is not from 0 to 16777216",
                  plainInventory(bytes("00 00 00 00"), bytes("05"))),
      fieldDamage("inventory_coinsJustBeyondTheMost", Kind::kInventory,
                  plainInventory(bytes("4B 80 00 01"), bytes("05")),
                  "the coins: 16777218 is not from 0 to 16777216",
                  plainInventory(bytes("00 00 00 00"), bytes("05"))),
      // An item of units out of their range, or not named in UTF-8, is dropped:
      // it is new again at its next query.
      fieldDamage("inventory_unitsOfMinus1", Kind::kInventory,
                  plainInventory(kFifteen, bytes("FF")),
                  "the units of cut-tail: -1 is not from 0 to 99999", kOnlyOmniEggs),
      fieldDamage("inventory_unitsJustBeyondTheMost", Kind::kInventory,
                  plainInventory(kFifteen, bytes("CE 00 01 86 A0")),
                  "the units of cut-tail: 100000 is not from 0 to 99999", kOnlyOmniEggs),
      fieldDamage("inventory_nameNotUtf8", Kind::kInventory,
                  bytes("92 CA 41 70 00 00 82") + raw("omni-egg") + bytes("92") + raw("omni-egg") +
                      bytes("03") + raw("\xFF\xFEx") + bytes("92") + raw("\xFF\xFEx") + bytes("05"),
                  "the name of an item is not UTF-8", kOnlyOmniEggs),
      // Totals of all rounds.
      {"totals_truncated", Kind::kPlayTotals, cut(kTotals, 2)},
      {"totals_roundsIsAString", Kind::kPlayTotals,
       bytes("94") + raw("seven") + bytes("1E 09 CA") + kTwoCoins},
      {"totals_coinsIsAString", Kind::kPlayTotals, bytes("94 07 1E 09") + raw("two")},
      // A count out of its range starts again from 0, the rest kept.
      fieldDamage("totals_roundsOfMinus1", Kind::kPlayTotals,
                  plainTotals(bytes("FF"), bytes("1E"), bytes("09"), kTwoCoins),
                  "the rounds played: -1 is not from 0 to 1000000000",
                  plainTotals(bytes("00"), bytes("1E"), bytes("09"), kTwoCoins)),
      fieldDamage("totals_groupsJustBeyondTheMost", Kind::kPlayTotals,
                  plainTotals(bytes("07"), bytes("CE 3B 9A CA 01"), bytes("09"), kTwoCoins),
                  "the groups cleared: 1000000001 is not from 0 to 1000000000",
                  plainTotals(bytes("07"), bytes("00"), bytes("09"), kTwoCoins)),
      fieldDamage("totals_groupOf50Cells", Kind::kPlayTotals,
                  plainTotals(bytes("07"), bytes("1E"), bytes("32"), kTwoCoins),
                  "the biggest group: 50 is not from 0 to 49",
                  plainTotals(bytes("07"), bytes("1E"), bytes("00"), kTwoCoins)),
      fieldDamage("totals_coinsOfMinus2", Kind::kPlayTotals,
                  plainTotals(bytes("07"), bytes("1E"), bytes("09"), bytes("C0 00 00 00")),
                  "the coins earned: -2 is not from 0 to 16777216",
                  plainTotals(bytes("07"), bytes("1E"), bytes("09"), kNoCoins)),
      fieldDamage("totals_coinsNotANumber", Kind::kPlayTotals,
                  plainTotals(bytes("07"), bytes("1E"), bytes("09"), bytes("7F C0 00 00")),
                  "the coins earned: nan is not from 0 to 16777216",
                  plainTotals(bytes("07"), bytes("1E"), bytes("09"), kNoCoins)),
  };
  // The prefixes must differ from each other, since they alone distinguish the eleven common cases
  // of one kind from those of the next; "settings" and "setting" are apart by a single letter.
  const std::vector<std::pair<Kind, const char*>> kinds = {
      {Kind::kGameState, "round"},     {Kind::kSettings, "settings"},
      {Kind::kGameSetting, "setting"}, {Kind::kScoreHistory, "scores"},
      {Kind::kInventory, "inventory"}, {Kind::kPlayTotals, "totals"}};
  for (const auto& [kind, prefix] : kinds) {
    // The vector returned by the call lives until its loop ends, so the references into it are
    // valid while the cases are copied out.
    for (Damage& damage : commonDamage(kind, prefix)) table.push_back(damage);
  }
  table.insert(table.end(), specific.begin(), specific.end());
  return table;
}

// One test body serves the whole table. The static helpers hide which class a kind belongs to by
// working on util::Storage, while damageLines() reads the log of the running test and so cannot be
// static.
class DamagedFileTest : public persist_test::PersistTest,
                        public ::testing::WithParamInterface<Damage> {
 protected:
  static constexpr const char* kFile = "damaged";

  // Loading happens inside create(), so the file, FIFO or folder has to be in place before this is
  // called.
  static util::Storage* load(Kind kind) {
    // There is no default label, which lets a compiler with switch warnings on point out a kind
    // that was added without a case.
    switch (kind) {
      case Kind::kGameState:
        return GameState::create(kFile);
      case Kind::kSettings:
        return util::UserDefault::create(kFile);
      case Kind::kGameSetting:
        return GameSetting::create(kFile);
      case Kind::kScoreHistory:
        return ScoreHistory::create(kFile);
      case Kind::kInventory:
        return Inventory::create(kFile);
      case Kind::kPlayTotals:
        return PlayTotals::create(kFile);
    }
    // Reached only by a value outside the enum. Passed on to expectDefaults(), a null pointer
    // fails each dynamic_cast and ends in the recorded failure.
    return nullptr;
  }

  // Picks the checks by the object's actual class and not by the Kind of the case. GameSetting has
  // no branch of its own: its cases need it to pass as a util::UserDefault, whose three tables are
  // then checked.
  static void expectDefaults(util::Storage* loaded) {
    if (auto* state = dynamic_cast<GameState*>(loaded)) {
      EXPECT_FALSE(state->loadable());
      // loadable() alone would not prove that the round was dropped, since a round whose clock has
      // run out is not loadable either and still has its board and string. All four pieces must be
      // gone.
      EXPECT_EQ(state->getColorMatrix(), nullptr);
      EXPECT_EQ(state->getColorArray(), nullptr);
      EXPECT_EQ(state->getClock(), nullptr);
      EXPECT_EQ(state->getScore(), nullptr);
    } else if (auto* store = dynamic_cast<util::UserDefault*>(loaded)) {
      // The tables are read directly because a getter with a fallback value would hide a leftover
      // entry. In settings_laterTableWrong the integer table is valid and comes first, yet it too
      // must be empty: nothing decoded before the error may stay.
      EXPECT_TRUE(store->getTables().integerTable.empty());
      EXPECT_TRUE(store->getTables().doubleTable.empty());
      EXPECT_TRUE(store->getTables().stringTable.empty());
    } else if (auto* scores = dynamic_cast<ScoreHistory*>(loaded)) {
      EXPECT_EQ(scores->getSizeLimit(), 50);
      // scores_laterEntryWrong has a good entry of 10 points ahead of the bad one, so an empty
      // list also shows that a half-read list is not kept.
      EXPECT_TRUE(scores->getScoreList().empty());
    } else if (auto* items = dynamic_cast<Inventory*>(loaded)) {
      EXPECT_EQ(items->getMoney(), 0.0f);
      EXPECT_TRUE(items->getItems().empty());
    } else if (auto* totals = dynamic_cast<PlayTotals*>(loaded)) {
      const PlayTotals::Record& record = totals->getRecord();
      EXPECT_EQ(record.rounds, 0);
      EXPECT_EQ(record.groups, 0);
      EXPECT_EQ(record.biggestGroup, 0);
      EXPECT_EQ(record.coins, 0.0f);
    } else {
      // Also reached for a null pointer, so an object that matches no branch cannot pass without
      // being checked.
      ADD_FAILURE() << "no storage of a known kind";
    }
  }

  // The lines that say what is damaged in the file.
  std::vector<std::string> damageLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : reports.logLines()) {
      // rfind() with position 0 can only match at the start of the line, so a line that merely
      // mentions the phrase further on is not collected.
      if (line.rfind("damaged save file ", 0) == 0) lines.push_back(line);
    }
    return lines;
  }
};

// Puts the damage at the path, loads it under a time limit, and then splits on `kept`: one damaged
// field means a successful load and a record that can be compared after saving, anything else
// means a failed load and the defaults.
TEST_P(DamagedFileTest, LoadsAsTheDefaultsWithALogLine) {
  const Damage& damage = GetParam();
  // The clock has to be pinned before the load, because a date out of range is replaced while
  // loading. With kNow in force the replacement is predictable and equals kNowBytes in the
  // expected record.
  util::Date::setTimeSource([] { return kNow; });
  switch (damage.stand) {
    case Stand::kFile:
      // The table holds plain records, and this helper stores them in the scrambled form the
      // loader reads. The damage therefore lies in the decoded content and not in the scrambling.
      writePlainRecord(file(kFile), damage.plain);
      break;
    case Stand::kFifo:
      // mkfifo() fails if something already stands at the path, so the assertion also makes sure
      // the loader meets the FIFO and not an older file.
      ASSERT_EQ(::mkfifo(file(kFile).c_str(), 0600), 0);
      break;
    case Stand::kFolder:
      ASSERT_TRUE(std::filesystem::create_directory(file(kFile)));
      break;
  }
  // A load that waits on the FIFO ends the test run here instead of hanging it.
  ::alarm(60);
  // By default SIGALRM ends the process, so a load that blocks stops the run after 60 seconds.
  // alarm(0) right after it cancels the signal, which would otherwise strike during some later
  // test.
  util::Storage* loaded = load(damage.kind);
  ::alarm(0);
  EXPECT_FALSE(reports.warnings().empty()) << "damage is a warning, not a diagnostic";
  EXPECT_TRUE(reports.messages().empty());
  // The full path is part of the line, so a complaint about another file does not satisfy the
  // checks below.
  const std::string damageLine = "damaged save file " + file(kFile) + ": ";

  if (!damage.kept.empty()) {
    // Only the damaged field is given its default.
    EXPECT_TRUE(loggedFor("load object from file", kFile));
    // The two log lines exclude each other: a file with one bad field counts as loaded, and only a
    // file given up as a whole is logged as a failed load. The other path checks the same pair the
    // other way round.
    EXPECT_FALSE(loggedFor("load failed", kFile));
    // Comparing whole lists demands exactly one complaint. A case for this path must therefore
    // damage a single field; with two, the second line would make it fail even if both texts were
    // right.
    EXPECT_EQ(damageLines(), std::vector<std::string>{damageLine + damage.damage});
    // Until the save succeeds the file still holds the damaged input, so going on after a failure
    // would compare the wrong record. That is why this is an assertion.
    ASSERT_TRUE(loaded->save());
    // Both sides are turned into hex so that a failure prints readable bytes. The comparison
    // covers the fields that were not damaged as well: scores_limitOf0, for instance, expects the
    // limit to become 50 with the entries of 300 and 200 still in their order.
    EXPECT_EQ(hex(plainRecord(file(kFile))), hex(damage.kept));
    return;
  }

  expectDefaults(loaded);
  EXPECT_TRUE(loggedFor("load failed", kFile));
  EXPECT_FALSE(loggedFor("load object from file", kFile));
  // The next line says what is wrong with the file.
  const std::string reason = reports.lineAfter("load failed: " + file(kFile));
  // Demanded of every case that fails as a whole, including those that leave `damage` empty: the
  // line straight after "load failed" must name this file and give a reason.
  EXPECT_EQ(reason.rfind(damageLine, 0), 0u) << reason;
  // The FIFO and folder cases carry no text in the table, as both are refused for the same reason
  // whatever the kind.
  if (damage.stand != Stand::kFile) {
    EXPECT_EQ(reason, damageLine + "not a regular file");
  }
  // On this path only the mismatch() cases fill in a text. The others accept whatever reason the
  // decoder gives, so its wording can change without touching them.
  if (!damage.damage.empty()) {
    EXPECT_EQ(reason, damageLine + damage.damage);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFileTest, ::testing::ValuesIn(allDamage()),
                         roost::testing::CaseName());

// The valid records that the truncation cases cut, so the table damages real files.
class IntactFileTest : public persist_test::PersistTest {};

// A round at the edges of what this game saves: every cell value from empty
// to omni, an omni bird, a string cut shorter (empty places after its size),
// the clock from its start to its end and of the longest move, and the score
// from none to the most.
struct LimitCase {
  std::string name;
  // The bytes hold a size and a list, as in kString. The size stays 4 even when birds are missing,
  // because it counts the places and not the birds.
  std::string string;
  std::string clock;
  // The number of birds ahead of the first empty place, so 4, 0, 3, -1 gives 3.
  int stringSize;
  bool loadable;  // a round whose clock ran out decodes, but is over
  // Last and defaulted, so that only the cases about the score itself need to give one.
  std::string score = kScore;
};

void PrintTo(const LimitCase& limit, std::ostream* out) {
  *out << limit.name;
}

class RoundAtTheLimitsTest : public IntactFileTest,
                             public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RoundAtTheLimitsTest, LoadsWithoutDamage) {
  std::vector<int> cells;
  // Runs through -1, 0, 1, 2, 3, 4 and starts over, so the 49 cells contain each permitted value
  // several times: i = 0 gives -1, i = 5 gives 4 and i = 6 gives -1 again.
  for (int i = 0; i < 49; ++i) cells.push_back(i % 6 - 1);
  writePlainRecord(file("round"), plainRound(plainMatrix(7, 7, cells), GetParam().string,
                                             GetParam().clock, GetParam().score));
  GameState* state = GameState::create("round");
  EXPECT_FALSE(reports.logged("load failed"));
  // An assertion because the pointer is dereferenced below. It holds for ClockAtItsEnd as well,
  // which shows that a round that is over is still decoded and not treated as damage.
  ASSERT_NE(state->getColorArray(), nullptr);
  EXPECT_EQ(state->loadable(), GetParam().loadable);
  EXPECT_EQ(state->getColorMatrix()->valueAt(0, 0), -1);
  // Cell 5 holds 5 % 6 - 1 = 4. Cell 35 does too, so the result is the same whichever index counts
  // the rows.
  EXPECT_EQ(state->getColorMatrix()->valueAt(0, 5), 4);
  EXPECT_EQ(GameState::stringSize(*state->getColorArray()), GetParam().stringSize);
}

// A move of 9 seconds with 8.5 of them gone, so half a second is left to run.
const std::string kNineSecondsHalfGone = bytes("92 CA 41 10 00 00 CA 41 08 00 00");

// The clock cases close in on the end of a move of 9 seconds: 41 0F FF FF is the last float below
// 9 and still leaves a round to load, while 9 of 9 does not. The longest move is 15 seconds with
// 14 gone. The highest score, 4B 80 00 00, is 16777216, one float below the one the damage table
// rejects.
INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundAtTheLimitsTest,
    ::testing::Values(
        LimitCase{"StringOfFour", bytes("92 04 94 04 00 03 04"), kNineSecondsHalfGone, 4, true},
        LimitCase{"StringCutToThree", bytes("92 04 94 04 00 03 FF"), kNineSecondsHalfGone, 3, true},
        LimitCase{"StringCutToTwo", bytes("92 04 94 01 02 FF FF"), kNineSecondsHalfGone, 2, true},
        LimitCase{"StringCutToOne", bytes("92 04 94 04 FF FF FF"), kNineSecondsHalfGone, 1, true},
        LimitCase{"ClockAtItsStart", kString, bytes("92 CA 41 10 00 00 CA 00 00 00 00"), 4, true},
        LimitCase{"ClockJustBeforeItsEnd", kString, bytes("92 CA 41 10 00 00 CA 41 0F FF FF"), 4,
                  true},
        LimitCase{"ClockAtItsEnd", kString, bytes("92 CA 41 10 00 00 CA 41 10 00 00"), 4, false},
        LimitCase{"ClockOfTheLongestMove", kString, bytes("92 CA 41 70 00 00 CA 41 60 00 00"), 4,
                  true},
        LimitCase{"ScoreOfNone", kString, kClock, 4, true, bytes("91 CA 00 00 00 00")},
        LimitCase{"ScoreOfTheMost", kString, kClock, 4, true, bytes("91 CA 4B 80 00 00")}),
    roost::testing::CaseName());

// Every range holds its ends: a value at either end loads as it was, without a
// damage line, and is written back unchanged.
struct EndOfRange {
  // `plain` is both the input and the expected output, so it must be written just as a save would
  // write it: the shortest integers and the keys in their saved order.
  std::string name;
  Kind kind;
  std::string plain;
};

void PrintTo(const EndOfRange& end, std::ostream* out) {
  *out << end.name;
}

class EndOfRangeTest : public IntactFileTest, public ::testing::WithParamInterface<EndOfRange> {};

TEST_P(EndOfRangeTest, LoadsAndIsWrittenBackUnchanged) {
  writePlainRecord(file("intact"), GetParam().plain);
  util::Storage* loaded = nullptr;
  // Only the four kinds with range cases are listed. FAIL() returns from the test, so `loaded` is
  // not null where it is used below.
  switch (GetParam().kind) {
    case Kind::kGameSetting:
      loaded = GameSetting::create("intact");
      break;
    case Kind::kScoreHistory:
      loaded = ScoreHistory::create("intact");
      break;
    case Kind::kInventory:
      loaded = Inventory::create("intact");
      break;
    case Kind::kPlayTotals:
      loaded = PlayTotals::create("intact");
      break;
    default:
      FAIL() << "no case of this kind";
  }
  EXPECT_TRUE(loggedFor("load object from file", "intact"));
  // The load line alone is not enough, since a file with one field reset to its default is logged
  // as loaded too. The absence of warnings tells the two apart.
  EXPECT_TRUE(reports.warnings().empty());
  // The file already holds the bytes that are compared next, so a save that failed unnoticed would
  // look like a perfect match.
  ASSERT_TRUE(loaded->save());
  EXPECT_EQ(hex(plainRecord(file("intact"))), hex(GetParam().plain));
}

// These are the neighbours of the values refused in the damage table: a limit of 4096 against
// 4097, 99999 units (01 86 9F) against 100000, a count of 1000000000 (3B 9A CA 00) against one
// more, and a group of 49 cells, the whole 7 by 7 board, against 50. When a range moves, both
// tables have to move with it.
INSTANTIATE_TEST_SUITE_P(
    Ranges, EndOfRangeTest,
    ::testing::Values(EndOfRange{"LeastSettings", Kind::kGameSetting,
                                 plainSettings(bytes("00"), bytes("00 00 00 00 00 00 00 00"),
                                               bytes("00 00 00 00 00 00 00 00"))},
                      EndOfRange{"MostSettings", Kind::kGameSetting,
                                 plainSettings(bytes("02"), bytes("3F F0 00 00 00 00 00 00"),
                                               bytes("3F F0 00 00 00 00 00 00"))},
                      EndOfRange{"LeastScores", Kind::kScoreHistory,
                                 plainScores(bytes("01"), {{bytes("01"), bytes("00")}})},
                      EndOfRange{
                          "MostScores", Kind::kScoreHistory,
                          plainScores(bytes("CD 10 00"), {{bytes("CE 01 00 00 00"),
                                                           bytes("CF 00 00 00 3A FF F4 41 7F")}})},
                      EndOfRange{"LeastInventory", Kind::kInventory,
                                 plainInventory(bytes("00 00 00 00"), bytes("00"))},
                      EndOfRange{"MostInventory", Kind::kInventory,
                                 plainInventory(bytes("4B 80 00 00"), bytes("CE 00 01 86 9F"))},
                      EndOfRange{"LeastTotals", Kind::kPlayTotals,
                                 plainTotals(bytes("00"), bytes("00"), bytes("00"), kNoCoins)},
                      EndOfRange{"MostTotals", Kind::kPlayTotals,
                                 plainTotals(bytes("CE 3B 9A CA 00"), bytes("CE 3B 9A CA 00"),
                                             bytes("31"), bytes("4B 80 00 00"))}),
    roost::testing::CaseName());

// If one of these records were invalid to begin with, its truncated case would pass for the wrong
// reason. Each is loaded under its own name and one value is read back.
TEST_F(IntactFileTest, RecordsBehindTheTruncationCasesLoad) {
  writePlainRecord(file("round"), kRound);
  EXPECT_TRUE(GameState::create("round")->loadable());
  writePlainRecord(file("settings"), kSettings);
  // The fallback is 0, so a result of 1 can only have come from the file.
  EXPECT_EQ(util::UserDefault::create("settings")->getIntegerForKey("Tutored", 0), 1);
  writePlainRecord(file("scores"), kScores);
  EXPECT_EQ(ScoreHistory::create("scores")->getBestScore(), 300);
  writePlainRecord(file("inventory"), kInventory);
  EXPECT_EQ(Inventory::create("inventory")->amountForItem("cut-tail"), 5);
  writePlainRecord(file("totals"), kTotals);
  EXPECT_EQ(PlayTotals::create("totals")->getRecord().biggestGroup, 9);
  // Checked once at the end, which covers all five loads above.
  EXPECT_FALSE(reports.logged("load failed"));
  EXPECT_TRUE(reports.warnings().empty());
}

}  // namespace
