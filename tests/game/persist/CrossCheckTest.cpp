// The files the game writes, decoded by a second msgpack implementation.
#include <gtest/gtest.h>

#include <string>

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

// Saves through the game's own classes, then compares the whole file, printed as JSON, with an
// expected text, so a change of field order, nesting or number type shows up here. Without the
// second decoder SetUp skips and no test body runs.
class CrossCheckTest : public persist_test::PersistTest {
 protected:
  void SetUp() override {
    if (!persist_test::hasSecondDecoder()) {
      GTEST_SKIP() << "no python3 with the msgpack module was found when the build was configured";
    }
  }

  // The JSON that the second decoder prints for the save file `name`.
  std::string decoded(const std::string& name) const {
    return persist_test::decodedSaveFile(file(name));
  }
};

TEST_F(CrossCheckTest, SavedRound) {
  const int cells[] = {0, 1, 2, 3, 4, -1};
  const int colors[] = {4, 3, 2, 1};
  const Matrixi matrix(3, 2, cells);
  const Arrayi string(4, colors);
  Clock clock(9);
  clock.setElapse(2.5f);
  const Score score(1234);
  GameState* state = GameState::create("game-state.insane");
  ASSERT_TRUE(state->save(&matrix, &string, &clock, &score));
  // Each of the four parts is a list of its own, holding one entry while a round is saved. Times
  // and score stay floats, so 9 prints as 9.0.
  EXPECT_EQ(decoded("game-state.insane"),
            "[[[3,2,[0,1,2,3,4,-1]]],[[4,[4,3,2,1]]],[[9.0,2.5]],[[1234.0]]]");
  state->clear();
  // clear() deletes the file, so the emptied state is written again to give the decoder something
  // to read.
  state->saveToFile();
  EXPECT_EQ(decoded("game-state.insane"), "[[],[],[],[]]");
}

TEST_F(CrossCheckTest, Settings) {
  GameSetting* setting = GameSetting::create(GameSetting::kFileName);
  setting->setTutored(true);
  setting->setGameMode(GAME_MODE_LEISURE);
  // 0.7 has no exact float and prints as 0.699999988079071 once widened to a double; 0.25 is
  // exact.
  setting->setMusicVolumn(0.7f);
  setting->setEffectVolumn(0.25f);
  // -70000 needs more than 16 bits, 40 bytes exceed the 31 of msgpack's shortest string form, and
  // 300 exceed the 255 of the next one.
  setting->setIntegerForKey("big", -70000);
  setting->setStringForKey(std::string(40, 'k'), std::string(300, 'v'));
  EXPECT_EQ(decoded(GameSetting::kFileName),
            "[{\"GameMode\":2,\"Tutored\":1,\"big\":-70000},"
            "{\"EffectVolumn\":0.25,\"MusicVolumn\":0.699999988079071},"
            "{\"" +
                std::string(40, 'k') + "\":\"" + std::string(300, 'v') + "\"}]");
}

TEST_F(CrossCheckTest, ScoreHistory) {
  util::Date::setTimeSource([] { return 1700000000; });
  ScoreHistory* history = ScoreHistory::create("score-history.classic");
  history->addScore(120);
  history->addScore(70000);
  // The higher score comes first though it was added last.
  EXPECT_EQ(decoded("score-history.classic"), "[50,[[70000,[1700000000]],[120,[1700000000]]]]");
}

TEST_F(CrossCheckTest, Inventory) {
  Inventory* inventory = Inventory::create(Inventory::kFileName);
  inventory->setMoney(15);
  // Asking for an amount is enough to create the item's entry, which starts at 2; using one
  // cut-tail leaves 1.
  inventory->amountForItem("stop-watch");
  inventory->amountForItem("cut-tail");
  inventory->useItem("cut-tail", 1);
  EXPECT_EQ(decoded(Inventory::kFileName),
            "[15.0,{\"cut-tail\":[\"cut-tail\",1],\"stop-watch\":[\"stop-watch\",2]}]");
}

TEST_F(CrossCheckTest, DecoderRejectsAFileOfTwoObjects) {
  // Proves the decoder looks at the whole file: a save file is one object.
  persist_test::writePlainRecord(file("two"), persist_test::bytes("90 90"));
  EXPECT_EQ(decoded("two").rfind("decoder failed:", 0), 0u);
}

}  // namespace
