// Damaged save files of every kind load as the defaults with a log line: no
// crash, no assertion, no allocation beyond the bounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameState.h"
#include "Inventory.h"
#include "PersistTestSupport.h"
#include "ScoreHistory.h"
#include "UserDefault.h"
#include "support/CaseName.h"

namespace {

using persist_test::bytes;
using persist_test::raw;
using persist_test::writePlainRecord;

enum class Kind { kGameState, kSettings, kScoreHistory, kInventory };

struct Damage {
  std::string name;
  Kind kind;
  std::string plain;  // the record before scrambling
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

// Valid records of each kind, cut short by the truncation cases.
const std::string kRound = bytes(
    "94 91 93 01 01 91 02 91 92 01 91 03 91 92 CA 41 70 00 00 CA 00 00 00 00 91 91 "
    "CA 42 F0 00 00");
const std::string kSettings = bytes("93 81") + raw("Tutored") + bytes("01 80 80");
const std::string kScores = bytes("92 32 91 92 CD 01 2C 91 CE 65 53 F1 00");
const std::string kInventory =
    bytes("92 CA 41 70 00 00 81") + raw("cut-tail") + bytes("92") + raw("cut-tail") + bytes("05");

std::string cut(const std::string& record, size_t dropped) {
  return record.substr(0, record.size() - dropped);
}

// Damage that every kind must survive, whatever its record.
std::vector<Damage> commonDamage(Kind kind, const char* prefix) {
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
  };
}

std::vector<Damage> allDamage() {
  std::vector<Damage> table;
  const std::vector<Damage> specific = {
      // Saved round.
      {"round_truncated", Kind::kGameState, cut(kRound, 1)},
      {"round_truncatedInMatrix", Kind::kGameState, cut(kRound, 25)},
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
      // Score history.
      {"scores_truncated", Kind::kScoreHistory, cut(kScores, 2)},
      {"scores_limitIsAString", Kind::kScoreHistory, bytes("92") + raw("fifty") + bytes("90")},
      {"scores_listIsAMap", Kind::kScoreHistory, bytes("92 32 80")},
      {"scores_valueIsAFloat", Kind::kScoreHistory, bytes("92 32 91 92 CA 42 C8 00 00 91 01")},
      {"scores_dateIsNotAnArray", Kind::kScoreHistory, bytes("92 32 91 92 0A 01")},
      {"scores_laterEntryWrong", Kind::kScoreHistory, bytes("92 32 92 92 0A 91 01 2A")},
      // Inventory.
      {"inventory_truncated", Kind::kInventory, cut(kInventory, 1)},
      {"inventory_moneyIsAString", Kind::kInventory, bytes("92") + raw("rich") + bytes("80")},
      {"inventory_moneyNotANumber", Kind::kInventory, bytes("92 CA 7F C0 00 00 80")},
      {"inventory_itemsAreAnArray", Kind::kInventory, bytes("92 CA 41 70 00 00 90")},
      {"inventory_amountIsAString", Kind::kInventory,
       bytes("92 CA 41 70 00 00 81") + raw("cut-tail") + bytes("92") + raw("cut-tail") + raw("5")},
      {"inventory_entryNotAnArray", Kind::kInventory,
       bytes("92 CA 41 70 00 00 81") + raw("cut-tail") + bytes("05")},
  };
  const std::vector<std::pair<Kind, const char*>> kinds = {{Kind::kGameState, "round"},
                                                           {Kind::kSettings, "settings"},
                                                           {Kind::kScoreHistory, "scores"},
                                                           {Kind::kInventory, "inventory"}};
  for (const auto& [kind, prefix] : kinds) {
    for (Damage& damage : commonDamage(kind, prefix)) table.push_back(damage);
  }
  table.insert(table.end(), specific.begin(), specific.end());
  return table;
}

class DamagedFileTest : public persist_test::PersistTest,
                        public ::testing::WithParamInterface<Damage> {
 protected:
  static constexpr const char* kFile = "damaged";
};

TEST_P(DamagedFileTest, LoadsAsTheDefaultsWithALogLine) {
  const Damage& damage = GetParam();
  writePlainRecord(file(kFile), damage.plain);

  switch (damage.kind) {
    case Kind::kGameState: {
      GameState* state = GameState::create(kFile);
      EXPECT_FALSE(state->loadable());
      EXPECT_EQ(state->getColorMatrix(), nullptr);
      EXPECT_EQ(state->getColorArray(), nullptr);
      EXPECT_EQ(state->getClock(), nullptr);
      EXPECT_EQ(state->getScore(), nullptr);
      break;
    }
    case Kind::kSettings: {
      util::UserDefault* store = util::UserDefault::create(kFile);
      EXPECT_TRUE(store->getTables().integerTable.empty());
      EXPECT_TRUE(store->getTables().doubleTable.empty());
      EXPECT_TRUE(store->getTables().stringTable.empty());
      break;
    }
    case Kind::kScoreHistory: {
      ScoreHistory* scores = ScoreHistory::create(kFile);
      EXPECT_EQ(scores->getSizeLimit(), 50);
      EXPECT_TRUE(scores->getScoreList().empty());
      break;
    }
    case Kind::kInventory: {
      Inventory* items = Inventory::create(kFile);
      EXPECT_EQ(items->getMoney(), 0.0f);
      EXPECT_TRUE(items->getItems().empty());
      break;
    }
  }
  EXPECT_TRUE(loggedFor("load failed", kFile));
  EXPECT_FALSE(loggedFor("load object from file", kFile));
  EXPECT_FALSE(reports.warnings().empty()) << "damage is a warning, not a diagnostic";
  EXPECT_TRUE(reports.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFileTest, ::testing::ValuesIn(allDamage()),
                         roost::testing::CaseName());

// The valid records that the truncation cases cut, so the table damages real files.
class IntactFileTest : public persist_test::PersistTest {};

TEST_F(IntactFileTest, RecordsBehindTheTruncationCasesLoad) {
  writePlainRecord(file("round"), kRound);
  EXPECT_TRUE(GameState::create("round")->loadable());
  writePlainRecord(file("settings"), kSettings);
  EXPECT_EQ(util::UserDefault::create("settings")->getIntegerForKey("Tutored", 0), 1);
  writePlainRecord(file("scores"), kScores);
  EXPECT_EQ(ScoreHistory::create("scores")->getBestScore(), 300);
  writePlainRecord(file("inventory"), kInventory);
  EXPECT_EQ(Inventory::create("inventory")->amountForItem("cut-tail"), 5);
  EXPECT_FALSE(reports.logged("load failed"));
  EXPECT_TRUE(reports.warnings().empty());
}

}  // namespace
