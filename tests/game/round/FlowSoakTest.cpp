#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AutoPlayer.h"
#include "FlowTestSupport.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "Inventory.h"
#include "ScoreHistory.h"
#include "engine/scene/Director.h"

namespace flow_test {
namespace {

constexpr int kRounds = 200;
// Enough for many groups to vanish with their particles, few enough that the
// clock of the insane mode ends every round.
constexpr int kMovesPerRound = 12;
// Far longer than any round of those moves (or the tutorial) could take.
constexpr int kFrameLimitPerRound = 20 * 60;
// Objects that may come and go between two rounds at the same point: a
// particle burst or a label more or less.
constexpr long kLiveMargin = 64;

// Frames of 1/20 s: a round's actions and ticks still run several frames each,
// and the clock's nine seconds pass in a third of the frames.
class FlowSoakTest : public FlowTest {
 protected:
  FlowSoakTest() : FlowTest(1.0f / 20) {}

  // A fresh object reads each file the game left, as the next start would.
  void expectEverySaveFileDecodes() {
    const std::string names[] = {GameSetting::kFileName,  Inventory::kFileName,
                                 "game-state.classic",    "game-state.insane",
                                 "score-history.classic", "score-history.insane"};
    for (const std::string& name : names) {
      if (!std::filesystem::exists(dir.file(name))) continue;
      SCOPED_TRACE(name);
      reports.clear();
      if (name == GameSetting::kFileName) {
        GameSetting::create(name);
      } else if (name == Inventory::kFileName) {
        Inventory::create(name);
      } else if (name.rfind("game-state", 0) == 0) {
        GameState::create(name);
      } else {
        ScoreHistory::create(name);
      }
      EXPECT_TRUE(reports.logged("load object from file: " + dir.file(name)));
    }
  }
};

// The automatic player goes from the menu through the tutorial and then plays
// round after round, tapping play again on every round-over panel.
TEST_F(FlowSoakTest, TheAutomaticPlayerPlaysTwoHundredRoundsWithoutGrowing) {
  globals::gameSetting()->setGameMode(GAME_MODE_INSANE);
  launch();
  AutoPlayer player({1, 1, kMovesPerRound, true, 2});
  roost::Director* director = roost::Director::current();
  long liveAtSecondRound = -1;
  long liveAtLastRound = -1;
  const GameLayer* seen = nullptr;
  bool sawTutorial = false;
  int frames = 0;
  // Up to the start of the round after the last one counted.
  while (frames < kFrameLimitPerRound * (kRounds + 2)) {
    player.step();
    host.advanceFrames(1);
    ++frames;
    sawTutorial = sawTutorial || globals::tutorial();
    GameLayer* now = director->isInTransition() ? nullptr : round();
    if (!now || now == seen) continue;
    seen = now;
    // The tutorial is the first round finished; the first real round the second.
    const long live = static_cast<long>(roost::Object::liveCount());
    if (player.getRoundsFinished() == 2) liveAtSecondRound = live;
    if (player.getRoundsFinished() == kRounds) liveAtLastRound = live;
    if (player.getRoundsFinished() == kRounds) break;
  }
  ASSERT_EQ(player.getRoundsFinished(), kRounds);
  EXPECT_TRUE(sawTutorial) << "the first play ran the tutorial";
  EXPECT_GE(player.getMovesPlayed(), kRounds * 4) << "rounds were played, not only waited out";
  EXPECT_GT(player.getPointsPlanned(), 0);
  EXPECT_GT(globals::scoreHistory()->getBestScore(), 0);
  ASSERT_GE(liveAtSecondRound, 0);
  EXPECT_LE(std::labs(liveAtLastRound - liveAtSecondRound), kLiveMargin)
      << "at the second round " << liveAtSecondRound << ", at the last " << liveAtLastRound;
  std::printf("soak: %d rounds, %d moves, %d frames of 1/20 s; live objects %ld then %ld\n",
              player.getRoundsFinished(), player.getMovesPlayed(), frames, liveAtSecondRound,
              liveAtLastRound);
  expectEverySaveFileDecodes();
}

}  // namespace
}  // namespace flow_test
