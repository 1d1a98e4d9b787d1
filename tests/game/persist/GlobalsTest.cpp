// The shared instances: one settings store, per-mode rounds and histories, and
// the inventory that follows the tutorial flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Arrayi.h"
#include "Clock.h"
#include "FakeInventory.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "Inventory.h"
#include "Matrixi.h"
#include "PersistTestSupport.h"
#include "Score.h"
#include "ScoreHistory.h"

namespace {

using persist_test::bytes;
using persist_test::raw;
using persist_test::writePlainRecord;

// Checks which object and which save file the shared accessors hand out. The inputs are the stored
// game mode and the tutorial flag; the outcome is read from object identity, file paths and loaded
// values. Accessors are called again after a mode change, because a pointer fetched earlier still
// belongs to the earlier mode. The later tests cover a mode number outside the known ones and the
// reset that drops the shared instances.
class GlobalsTest : public persist_test::PersistTest {
 protected:
  static void saveRoundWithScore(float points) {
    // Goes to the round of the mode in force at the call, so a test sets the mode first. The
    // points are what tells one saved round from another.
    const Matrixi matrix(7, 7, -1);
    const Arrayi string(4, 0);
    const Clock clock(15);
    const Score score(points);
    ASSERT_TRUE(globals::gameState()->save(&matrix, &string, &clock, &score));
  }
  static void setMode(GameMode mode) { globals::gameSetting()->setGameMode(mode); }
};

TEST_F(GlobalsTest, ModeNamesAndFileNames) {
  EXPECT_EQ(GAME_MODE_NAME(GAME_MODE_CLASSIC), "classic");
  EXPECT_EQ(GAME_MODE_NAME(GAME_MODE_INSANE), "insane");
  EXPECT_EQ(GAME_MODE_NAME(GAME_MODE_LEISURE), "leisure");
  // No settings file exists yet, so this is the default mode; the same expression gives another
  // name once the mode changes.
  EXPECT_EQ(GAME_MODE_STRING("score-history"), "score-history.classic");
  setMode(GAME_MODE_INSANE);
  EXPECT_EQ(GAME_MODE_STRING("score-history"), "score-history.insane");
}

TEST_F(GlobalsTest, SettingsAreOneInstanceOnTheirFile) {
  GameSetting* setting = globals::gameSetting();
  EXPECT_EQ(globals::gameSetting(), setting);
  EXPECT_EQ(setting->getPath(), file("game-setting"));
  // A pending autorelease still counts as a reference, so the pool is drained before the count is
  // read.
  drainPool();
  EXPECT_EQ(setting->retainCount(), 1u);  // kept by the accessor alone
}

TEST_F(GlobalsTest, SavedRoundFollowsTheMode) {
  GameState* classic = globals::gameState();
  EXPECT_EQ(globals::gameState(), classic);
  EXPECT_EQ(classic->getPath(), file("game-state.classic"));
  saveRoundWithScore(10);

  setMode(GAME_MODE_LEISURE);
  EXPECT_EQ(globals::gameState()->getPath(), file("game-state.leisure"));
  // The round just saved under classic must not show up here.
  EXPECT_FALSE(globals::gameState()->loadable());
  saveRoundWithScore(20);

  // Both rounds now exist; the different scores, 10 and 20, would reveal one mode overwriting or
  // returning the other's round.
  setMode(GAME_MODE_CLASSIC);
  ASSERT_TRUE(globals::gameState()->loadable());
  EXPECT_EQ(globals::gameState()->getScore()->getValue(), 10.0f);
  setMode(GAME_MODE_LEISURE);
  ASSERT_TRUE(globals::gameState()->loadable());
  EXPECT_EQ(globals::gameState()->getScore()->getValue(), 20.0f);
}

TEST_F(GlobalsTest, ScoreHistoryFollowsTheMode) {
  globals::scoreHistory()->addScore(300);
  setMode(GAME_MODE_INSANE);
  EXPECT_EQ(globals::scoreHistory()->getPath(), file("score-history.insane"));
  EXPECT_EQ(globals::scoreHistory()->getBestScore(), 0);
  globals::scoreHistory()->addScore(100);
  setMode(GAME_MODE_CLASSIC);
  EXPECT_EQ(globals::scoreHistory()->getBestScore(), 300);
  // One entry shows that the 100 added under insane did not land in this list as well.
  EXPECT_EQ(globals::scoreHistory()->getScoreList().size(), 1u);
}

TEST_F(GlobalsTest, TutorialPlaysOnTheClassicFilesWithTheFakeInventory) {
  // Starting from a mode other than classic makes the tutorial's switch visible in the paths.
  setMode(GAME_MODE_INSANE);
  Inventory* real = globals::inventory();
  EXPECT_EQ(dynamic_cast<FakeInventory*>(real), nullptr);
  EXPECT_EQ(real->getPath(), file("inventory"));

  globals::setTutorial(true);
  EXPECT_TRUE(globals::tutorial());
  EXPECT_EQ(globals::gameState()->getPath(), file("game-state.classic"));
  EXPECT_EQ(globals::scoreHistory()->getPath(), file("score-history.classic"));
  Inventory* fake = globals::inventory();
  EXPECT_NE(dynamic_cast<FakeInventory*>(fake), nullptr);
  EXPECT_EQ(globals::inventory(), fake);
  // Two items are used up here, so the 2 still found in the real inventory below shows that the
  // fake one took the loss.
  fake->amountForItem("omni-egg");
  fake->useItem("omni-egg", 2);

  globals::setTutorial(false);
  EXPECT_EQ(globals::inventory(), real);
  EXPECT_EQ(real->amountForItem("omni-egg"), 2);
  // The tutorial overrides the mode without storing classic, so insane is back once the flag is
  // off.
  EXPECT_EQ(globals::gameState()->getPath(), file("game-state.insane"));
}

TEST_F(GlobalsTest, UnknownModeNamesClassicFilesAndEndsARoundInOrder) {
  // The store's own setter takes any integer (a file's mode of 7 is damage).
  globals::gameSetting()->setIntegerForKey("GameMode", 7);
  // The stored number stays 7; the fallback to classic happens when the mode is looked up.
  EXPECT_EQ(globals::gameSetting()->getGameMode(), 7);
  EXPECT_EQ(globals::currentGameMode(), GAME_MODE_CLASSIC);
  EXPECT_EQ(GAME_MODE_STRING("game-state"), "game-state.classic");
  EXPECT_TRUE(reports.logged("unknown game mode 7, played as classic"));

  // What the end of a round does: clear the round, pay the coins, record the score.
  saveRoundWithScore(1000);
  globals::gameState()->clear();
  globals::inventory()->earnMoney(MONEY_FOR_SCORE(1000));
  globals::scoreHistory()->addScore(1000);
  EXPECT_FALSE(std::filesystem::exists(file("game-state.classic")));
  EXPECT_EQ(globals::inventory()->getMoney(), 5.0f);
  // Made directly from the file name rather than taken from the accessor, so the 1000 has to come
  // from disk.
  EXPECT_EQ(ScoreHistory::create("score-history.classic")->getBestScore(), 1000);
}

TEST_F(GlobalsTest, ResetStartsAfreshAsANewProcessWould) {
  globals::setTutorial(true);
  globals::gameSetting()->setTutored(true);
  // Fetched while the flag is on, so that an inventory of the tutorial exists when the reset
  // comes.
  globals::inventory();
  globals::resetForTests();
  // The flag does not outlive the reset, while the tutored setting was saved by its setter and
  // does.
  EXPECT_FALSE(globals::tutorial());
  EXPECT_TRUE(globals::gameSetting()->getTutored());  // read again from the file
}

TEST_F(GlobalsTest, InstancesFollowANewWritableDirectoryAfterAReset) {
  globals::gameSetting()->setTutored(true);
  roost::testing::TempDir other;
  // The settings instance already exists with a path in the first directory, so it has to be
  // dropped before the new directory can take effect.
  globals::resetForTests();
  EXPECT_EQ(globals::gameSetting()->getPath(), other.file("game-setting"));
  EXPECT_FALSE(globals::gameSetting()->getTutored());
  // The local directory is destroyed before TearDown runs, so instances with paths in it are
  // released here first.
  globals::resetForTests();
}

}  // namespace
