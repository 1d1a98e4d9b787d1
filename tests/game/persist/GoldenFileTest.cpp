// Committed save files, one of each kind that the game writes (golden/). They
// hold the bytes that players' devices hold: the game must write exactly these
// bytes for the records below and read them back, and a second decoder must
// read them with the scramble key spelled out in the tests. A changed key or
// byte form would leave every existing save file unreadable.
#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Arrayi.h"
#include "Clock.h"
#include "Date.h"
#include "FakeInventory.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "Inventory.h"
#include "Matrixi.h"
#include "PersistTestSupport.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "Storage.h"
#include "UserDefault.h"

// The record headers are included widely; their codec stays in the record sources.
#ifdef MSGPACK_VERSION_MAJOR
#error "a header that names a save record includes msgpack"
#endif

namespace {

using persist_test::fileBytes;

struct Golden {
  // The file under golden/, named as the game names it.
  std::string name;
  // Makes the game write the record into the file of that name.
  std::function<void(const std::string& name)> write;
  // Checks what the game reads from that file.
  std::function<void(const std::string& name)> expectRead;
  // The record as decode_save.py prints it.
  std::string json;
};

// What a failure prints as GetParam(): the file's name.
void PrintTo(const Golden& golden, std::ostream* out) {
  *out << golden.name;
}

std::string goldenPath(const std::string& name) {
  return std::string(PERCH_GOLDEN_DIR) + name;
}

// A full board with every value a cell can hold, column-major.
std::vector<int> boardCells() {
  std::vector<int> cells;
  for (int i = 0; i < 49; ++i) cells.push_back(i % 6 - 1);
  return cells;
}
const int kColors[] = {0, 1, 2, 3};

std::vector<int> cellsOf(const Matrixi& matrix) {
  return std::vector<int>(matrix.getData(), matrix.getData() + 49);
}

void writeRound(const std::string& name) {
  const Matrixi matrix(7, 7, boardCells().data());
  const Arrayi colors(4, kColors);
  Clock clock(15);
  clock.setElapse(2.5f);
  const Score score(120);
  ASSERT_TRUE(GameState::create(name)->save(&matrix, &colors, &clock, &score));
}

void expectRound(const std::string& name) {
  GameState* state = GameState::create(name);
  ASSERT_TRUE(state->loadable());
  EXPECT_EQ(state->getColorMatrix()->getWidth(), 7);
  EXPECT_EQ(state->getColorMatrix()->getHeight(), 7);
  EXPECT_EQ(cellsOf(*state->getColorMatrix()), boardCells());
  ASSERT_EQ(state->getColorArray()->getSize(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(state->getColorArray()->valueAt(i), kColors[i]);
  EXPECT_EQ(state->getClock()->getDuration(), 15.0f);
  EXPECT_EQ(state->getClock()->getElapse(), 2.5f);
  EXPECT_EQ(state->getScore()->getValue(), 120.0f);
}

void writeSettings(const std::string& name) {
  GameSetting* setting = GameSetting::create(name);
  setting->setTutored(true);
  setting->setGameMode(GAME_MODE_LEISURE);
  setting->setMusicVolumn(0.5f);
  setting->setEffectVolumn(0.25f);
}

void expectSettings(const std::string& name) {
  GameSetting* setting = GameSetting::create(name);
  EXPECT_TRUE(setting->getTutored());
  EXPECT_EQ(setting->getGameMode(), GAME_MODE_LEISURE);
  EXPECT_EQ(setting->getMusicVolumn(), 0.5f);
  EXPECT_EQ(setting->getEffectVolumn(), 0.25f);
  EXPECT_TRUE(setting->getTables().stringTable.empty());
}

void writeScores(const std::string& name) {
  ScoreHistory* history = ScoreHistory::create(name);
  util::Date::setTimeSource([] { return 1700000000; });
  history->addScore(120);
  util::Date::setTimeSource([] { return 1700003600; });
  history->addScore(300);
}

void expectScores(const std::string& name) {
  ScoreHistory* history = ScoreHistory::create(name);
  EXPECT_EQ(history->getSizeLimit(), 50);
  EXPECT_EQ(history->getScoreList(), (std::deque<ScoreHistoryItem>{{300, util::Date(1700003600)},
                                                                   {120, util::Date(1700000000)}}));
}

void writeInventory(const std::string& name) {
  Inventory* inventory = Inventory::create(name);
  inventory->setMoney(15.5f);
  inventory->amountForItem("stop-watch");
  inventory->amountForItem("cut-tail");
  inventory->useItem("cut-tail", 1);
}

void expectInventory(const std::string& name) {
  Inventory* inventory = Inventory::create(name);
  EXPECT_EQ(inventory->getMoney(), 15.5f);
  EXPECT_EQ(inventory->getItems().size(), 2u);
  EXPECT_EQ(inventory->amountForItem("cut-tail"), 1);
  EXPECT_EQ(inventory->amountForItem("stop-watch"), 2);
}

const std::vector<Golden>& goldenFiles() {
  static const std::vector<Golden> files = {
      {"game-state.insane", writeRound, expectRound,
       "[[[7,7,[-1,0,1,2,3,4,-1,0,1,2,3,4,-1,0,1,2,3,4,-1,0,1,2,3,4,-1,0,1,2,3,4,-1,0,1,2,3,4,"
       "-1,0,1,2,3,4,-1,0,1,2,3,4,-1]]],[[4,[0,1,2,3]]],[[15.0,2.5]],[[120.0]]]"},
      {GameSetting::kFileName, writeSettings, expectSettings,
       "[{\"GameMode\":2,\"Tutored\":1},{\"EffectVolumn\":0.25,\"MusicVolumn\":0.5},{}]"},
      {"score-history.classic", writeScores, expectScores,
       "[50,[[300,[1700003600]],[120,[1700000000]]]]"},
      {Inventory::kFileName, writeInventory, expectInventory,
       "[15.5,{\"cut-tail\":[\"cut-tail\",1],\"stop-watch\":[\"stop-watch\",2]}]"},
  };
  return files;
}

class GoldenFileTest : public persist_test::PersistTest,
                       public ::testing::WithParamInterface<Golden> {};

TEST_P(GoldenFileTest, TheGameWritesTheCommittedBytes) {
  const Golden& golden = GetParam();
  const std::string committed = fileBytes(goldenPath(golden.name));
  ASSERT_FALSE(committed.empty()) << "missing " << goldenPath(golden.name);
  golden.write(golden.name);
  EXPECT_EQ(persist_test::hex(fileBytes(file(golden.name))), persist_test::hex(committed));
}

TEST_P(GoldenFileTest, TheGameReadsTheCommittedFile) {
  const Golden& golden = GetParam();
  dir.write(golden.name, fileBytes(goldenPath(golden.name)));
  golden.expectRead(golden.name);
  EXPECT_TRUE(loggedFor("load object from file", golden.name));
}

TEST_P(GoldenFileTest, TheSecondDecoderReadsTheCommittedFile) {
  if (!persist_test::hasSecondDecoder()) {
    GTEST_SKIP() << "no python3 with the msgpack module was found when the build was configured";
  }
  const Golden& golden = GetParam();
  EXPECT_EQ(persist_test::decodedSaveFile(goldenPath(golden.name)), golden.json);
}

INSTANTIATE_TEST_SUITE_P(Files, GoldenFileTest, ::testing::ValuesIn(goldenFiles()),
                         [](const ::testing::TestParamInfo<Golden>& entry) {
                           std::string name;
                           for (char c : entry.param.name)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
