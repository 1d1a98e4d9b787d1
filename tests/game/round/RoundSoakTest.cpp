#include <gtest/gtest.h>

#include <cstdio>

#include "AutoPlayer.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "RoundTestSupport.h"
#include "engine/scene/Director.h"

namespace round_test {
namespace {

constexpr int kRounds = 200;
// Enough for many groups to vanish with their particles, few enough that the
// clock of the insane mode ends every round.
constexpr int kMovesPerRound = 12;
// Far longer than any round of those moves could take.
constexpr int kFrameLimitPerRound = 20 * 40;
// Objects that may come and go between two rounds at the same point: a
// particle burst or a label more or less.
constexpr long kLiveMargin = 64;

// Frames of 1/20 s: a round's actions and ticks still run several frames each,
// and the clock's nine seconds pass in a third of the frames.
class RoundSoakTest : public RoundTest {
 protected:
  RoundSoakTest() : RoundTest(1.0f / 20) {}
};

TEST_F(RoundSoakTest, TheAutomaticPlayerPlaysTwoHundredRoundsWithoutGrowing) {
  startRound(GAME_MODE_INSANE);
  AutoPlayer player({1, 1, kMovesPerRound, true});
  long liveAfterFirst = -1;
  long liveAfterLast = -1;
  int frames = 0;
  int roundsSeen = 0;
  while (player.getRoundsFinished() < kRounds && frames < kFrameLimitPerRound * (kRounds + 1)) {
    player.step();
    host.advanceFrames(1);
    ++frames;
    if (player.getRoundsFinished() == roundsSeen) continue;
    roundsSeen = player.getRoundsFinished();
    // The next step runs the new round; the one after frees the old one.
    player.step();
    host.advanceFrames(1);
    ++frames;
    const long live = static_cast<long>(roost::Object::liveCount());
    if (roundsSeen == 1) liveAfterFirst = live;
    liveAfterLast = live;
  }
  ASSERT_EQ(player.getRoundsFinished(), kRounds);
  EXPECT_GE(player.getMovesPlayed(), kRounds * 4) << "rounds were played, not only waited out";
  EXPECT_GT(player.getPointsPlanned(), 0);
  EXPECT_LE(std::labs(liveAfterLast - liveAfterFirst), kLiveMargin)
      << "after the first round " << liveAfterFirst << ", after the last " << liveAfterLast;
  std::printf("soak: %d rounds, %d moves, %d frames; live objects %ld then %ld\n",
              player.getRoundsFinished(), player.getMovesPlayed(), frames, liveAfterFirst,
              liveAfterLast);
  // The scene the fixture made is long gone from the director.
  EXPECT_NE(roost::Director::current()->getRunningScene(), scene);
}

}  // namespace
}  // namespace round_test
