#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BatchNodeCache.h"
#include "BladeLayer.h"
#include "Clock.h"
#include "EliminationMode.h"
#include "GOBoard.h"
#include "GOClock.h"
#include "GOReadyGo.h"
#include "GOReminder.h"
#include "GOScorer.h"
#include "GOString.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "Globals.h"
#include "MaskLayer.h"
#include "RoundTestSupport.h"
#include "RoundedRectangle.h"
#include "Score.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

namespace round_test {
namespace {

using roost::Vec2;

const Rows kEmpty(7, ".......");
// Two orange birds at the bottom left: four more in the row make six.
const Rows kTwoOrange = {".......", ".......", ".......", ".......",
                         ".......", ".......", "oo....."};
const Cells kRowAfterTwo = {{2, 0}, {3, 0}, {4, 0}, {5, 0}};
// No two birds of a colour touch, even diagonally; four cells left at the bottom.
const Rows kAlmostFull = {"ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb",
                          "ogogogo", "bpbpbpb", "....ogo"};
const Rows kFull = {"ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "ogbpogo"};
const Cells kLastFour = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
const char* const kTipSound = "Sounds/effects/tip.wav";

bool near(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

class GameLayerTest : public RoundTest {
 protected:
  const Clock* clock() const { return layer->getClock()->getClock(); }
  float score() const { return layer->getScorer()->getScore()->getValue(); }
  std::vector<RoundedRectangle*> tips() const {
    std::vector<RoundedRectangle*> found;
    for (roost::Object* child : *layer->getChildren()) {
      if (auto* tip = dynamic_cast<RoundedRectangle*>(child)) found.push_back(tip);
    }
    return found;
  }
  bool touchRegistered() const {
    return roost::Director::current()->getTouchDispatcher().findTargetedHandler(layer) != nullptr;
  }
};

TEST_F(GameLayerTest, SetsUpItsChildrenInOrderAndInPlace) {
  startRound();
  BatchNodeCache* batches = BatchNodeCache::sharedInstance();
  const roost::Array* children = layer->getChildren();
  ASSERT_EQ(children->count(), 10u);
  auto child = [&](size_t i) { return roost::objectAt<roost::Node>(children, i); };

  auto* background = dynamic_cast<roost::Sprite*>(child(0));
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getZOrder(), -2);
  EXPECT_TRUE(near(background->getAnchorPoint(), {0, 0}));
  EXPECT_TRUE(near(background->getPosition(), {0, 0}));
  EXPECT_EQ(child(1), batches->particleBatchNode(GameLayer::kWindEmitter, false));
  EXPECT_EQ(child(1)->getZOrder(), -1);
  EXPECT_EQ(child(2), batches->spriteBatchNode(GameLayer::kGameSheet, false));
  EXPECT_EQ(child(3), batches->spriteBatchNode(GameLayer::kStoreSheet, false));
  EXPECT_EQ(child(4), batches->particleBatchNode(GameLayer::kVanishEmitter, false));
  EXPECT_EQ(child(1)->getChildrenCount(), 1u) << "the wind blows";

  auto* title = dynamic_cast<roost::Sprite*>(child(5));
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->isFrameDisplayed(
      roost::SpriteFrameCache::current().spriteFrameByName(GameLayer::kTitleFrame)));
  EXPECT_TRUE(near(title->getPosition(), {122, 442}));
  EXPECT_EQ(child(6), layer->getClock());
  EXPECT_TRUE(near(layer->getClock()->getPosition(), {200, 364}));
  EXPECT_EQ(layer->getClock()->getDelegate(), layer);
  EXPECT_EQ(child(7), layer->getReminder());
  EXPECT_EQ(child(8), layer->getScorer());
  EXPECT_TRUE(near(layer->getScorer()->getPosition(), {105, 366}));
  EXPECT_EQ(layer->getScorer()->getDelegate(), layer);
  EXPECT_EQ(child(9), layer->getBladeLayer());

  EXPECT_TRUE(near(layer->getBoard()->getBackground()->getPosition(), {245, 0.5f}));
  EXPECT_EQ(layer->getBoard()->getWidth(), 7);
  EXPECT_EQ(boardColors(), kEmpty);
  EXPECT_TRUE(near(layer->getString()->getPosition(), {171, 218}));
  EXPECT_EQ(layer->getString()->getSize(), 4);
  EXPECT_EQ(layer->getEliminationMode()->getThreshold(), 6);
  EXPECT_EQ(layer->getEliminationMode()->getColorMatrix(), layer->getBoard()->getColorMatrix());

  // The tip bar sits in the game sheet's batch with the board and birds.
  bool tipBar = false;
  const roost::SpriteFrame* tipFrame =
      roost::SpriteFrameCache::current().spriteFrameByName(GameLayer::kTipBarFrame);
  for (roost::Object* item : *child(2)->getChildren()) {
    auto* sprite = static_cast<roost::Sprite*>(item);
    if (sprite->isFrameDisplayed(tipFrame)) {
      tipBar = true;
      EXPECT_TRUE(near(sprite->getPosition(), {160, 59}));
      EXPECT_TRUE(near(sprite->getAnchorPoint(), {0, 0}));
    }
  }
  EXPECT_TRUE(tipBar);
}

TEST_F(GameLayerTest, TakesOneTouchAtATimeAtPriorityZeroWithoutSwallowing) {
  startRound();
  skipReadyGo();
  const roost::TargetedTouchHandler* handler =
      roost::Director::current()->getTouchDispatcher().findTargetedHandler(layer);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->getPriority(), 0);
  EXPECT_FALSE(handler->isSwallowing());
  // The finger trail sees the same touch.
  host.touchDown(1, layer->getBoard()->birdPositionAtIndex(0, 0));
  EXPECT_EQ(layer->getBladeLayer()->getActiveTrailCount(), 1u);
  host.touchUp(1, layer->getBoard()->birdPositionAtIndex(0, 0));
}

struct ModeCase {
  GameMode mode;
  float seconds;
  bool infinity;
};

TEST_F(GameLayerTest, TheClockFollowsTheMode) {
  for (const ModeCase& c :
       {ModeCase{GAME_MODE_CLASSIC, 15, false}, ModeCase{GAME_MODE_INSANE, 9, false},
        ModeCase{GAME_MODE_LEISURE, 15, true}}) {
    SCOPED_TRACE(GAME_MODE_NAME(c.mode));
    globals::gameSetting()->setGameMode(c.mode);
    EXPECT_FLOAT_EQ(GameLayer::getClockTime(), c.seconds);
    EXPECT_EQ(GameLayer::isGameModeLeisure(), c.infinity);
    GameLayer* made = GameLayer::create();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->getClock()->getClock()->getDuration(), c.seconds);
    EXPECT_EQ(made->getClock()->getInfinity(), c.infinity);
    drainPool();
  }
}

TEST_F(GameLayerTest, TheReadyGoBannerPausesTheLayerAtEntryForOneSecond) {
  startRound();
  GOReadyGo* banner = nullptr;
  for (roost::Object* child : *scene->getChildren()) {
    if (auto* found = dynamic_cast<GOReadyGo*>(child)) banner = found;
  }
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getDelegate(), layer);
  EXPECT_TRUE(near(banner->getPosition(), layer->getBoard()->birdPositionAtIndex(3, 3)));
  EXPECT_FALSE(layer->getShowReadyGo());
  EXPECT_TRUE(layer->getPaused());
  EXPECT_FALSE(touchRegistered());
  EXPECT_TRUE(layer->getClock()->getPaused());

  host.advanceTime(0.9f);
  EXPECT_TRUE(layer->getPaused());
  host.advanceTime(0.15f);
  EXPECT_FALSE(layer->getPaused());
  EXPECT_TRUE(touchRegistered());
  EXPECT_FALSE(layer->getClock()->getPaused());
  EXPECT_EQ(scene->getChildrenCount(), 1u) << "the banner has gone";
  EXPECT_FLOAT_EQ(clock()->getElapse(), 0) << "no time passed while paused";
}

TEST_F(GameLayerTest, ALaidPathThatCompletesAGroupIsScoredAndTheClockStartsAfresh) {
  startRound();
  skipReadyGo();
  setBoard(kTwoOrange);
  setString("oooo");
  host.advanceTime(2.0f);
  ASSERT_GE(clock()->getElapse(), 1.0f);

  slide(kRowAfterTwo);
  EXPECT_EQ(boardColors(), kEmpty) << "the group vanishes at once";
  EXPECT_TRUE(layer->getClock()->getPaused()) << "no time runs while scoring";
  EXPECT_FLOAT_EQ(score(), 0);

  host.advanceTime(0.55f);
  EXPECT_FLOAT_EQ(score(), 0) << "the label is still flying";
  EXPECT_TRUE(layer->getClock()->getPaused());
  host.advanceTime(0.1f);
  EXPECT_FLOAT_EQ(score(), 6);
  EXPECT_FLOAT_EQ(clock()->getElapse(), 0);
  EXPECT_FALSE(layer->getClock()->getPaused());
  EXPECT_TRUE(tips().empty());
  host.advanceTime(1.0f);
  EXPECT_GE(clock()->getElapse(), 1.0f) << "the next move's time runs";
}

TEST_F(GameLayerTest, APathWithoutAGroupStillGivesTheNextMoveTheFullTime) {
  startRound();
  skipReadyGo();
  setString("ogbp");
  host.advanceTime(3.0f);
  slide(kLastFour);
  EXPECT_EQ(boardColors(),
            (Rows{".......", ".......", ".......", ".......", ".......", ".......", "ogbp..."}));
  EXPECT_FLOAT_EQ(clock()->getElapse(), 0);
  EXPECT_FALSE(layer->getClock()->getPaused());
  EXPECT_FLOAT_EQ(score(), 0);
}

TEST_F(GameLayerTest, ATooShortPathLeavesTheBoardAsBeforeAndTheClockRunning) {
  startRound();
  skipReadyGo();
  setBoard(kTwoOrange);
  setString("oooo");
  host.advanceTime(2.0f);
  const float elapsed = clock()->getElapse();
  slide({{2, 0}, {3, 0}, {4, 0}});
  EXPECT_EQ(boardColors(), kTwoOrange);
  EXPECT_EQ(board_test::stringColors(layer->getString()), "oooo");
  EXPECT_FALSE(layer->getClock()->getPaused());
  EXPECT_FLOAT_EQ(clock()->getElapse(), elapsed);
  host.advanceTime(1.0f);
  EXPECT_GT(clock()->getElapse(), elapsed);
  EXPECT_FLOAT_EQ(score(), 0);
}

TEST_F(GameLayerTest, ATouchThatBeginsOffTheBoardDrawsNothing) {
  startRound();
  skipReadyGo();
  setString("oooo");
  const GOBoard* board = layer->getBoard();
  host.touchDown(1, {100, 30});
  for (const auto& [x, y] : kRowAfterTwo) host.touchMove(1, board->birdPositionAtIndex(x, y));
  host.touchUp(1, board->birdPositionAtIndex(5, 0));
  EXPECT_EQ(boardColors(), kEmpty);
}

TEST_F(GameLayerTest, TheNoPlaceTipShowsForOneAndAHalfSecondsAndChangesNothingElse) {
  startRound();
  skipReadyGo();
  setBoard(kAlmostFull);
  setString("ogbp");
  slide(kLastFour);
  ASSERT_EQ(boardColors(), kFull);
  ASSERT_EQ(tips().size(), 1u);
  EXPECT_EQ(timesPlayed(kTipSound), 1u);
  const float scoreBefore = score();
  host.advanceFrames(1);
  EXPECT_TRUE(tips().front()->isVisible());

  host.advanceTime(1.4f);
  EXPECT_EQ(tips().size(), 1u);
  host.advanceTime(0.15f);
  EXPECT_TRUE(tips().empty());
  EXPECT_EQ(boardColors(), kFull);
  EXPECT_FLOAT_EQ(score(), scoreBefore);
  EXPECT_FALSE(layer->getPaused());
  EXPECT_FALSE(layer->getClock()->getPaused());
  EXPECT_GE(clock()->getElapse(), 1.0f) << "the clock kept running";
  EXPECT_EQ(timesPlayed(kTipSound), 1u);
}

TEST_F(GameLayerTest, LeisureShowsInfinityWhileTheStringFitsAndRunsTheClockWhenNot) {
  startRound(GAME_MODE_LEISURE);
  skipReadyGo();
  EXPECT_TRUE(layer->getClock()->getInfinity());
  setString("ogbp");
  slide({{0, 6}, {1, 6}, {2, 6}, {3, 6}});
  EXPECT_TRUE(layer->getClock()->getInfinity()) << "the next string fits";
  EXPECT_TRUE(tips().empty());
  host.advanceTime(3.0f);
  EXPECT_FLOAT_EQ(clock()->getElapse(), 0);

  setBoard(kAlmostFull);
  setString("ogbp");
  slide(kLastFour);
  EXPECT_EQ(tips().size(), 1u);
  EXPECT_FALSE(layer->getClock()->getInfinity());
  host.advanceTime(2.0f);
  EXPECT_GE(clock()->getElapse(), 1.0f);
  EXPECT_FLOAT_EQ(clock()->getDuration(), 15);
}

TEST_F(GameLayerTest, ARunOutClockLeavesTheRoundPaused) {
  startRound(GAME_MODE_INSANE);
  skipReadyGo();
  host.advanceTime(8.5f);
  EXPECT_FALSE(layer->isTimeUp());
  EXPECT_TRUE(layer->getReminder()->getMask()->isVisible()) << "the last seconds are shown";
  host.advanceTime(1.0f);
  EXPECT_TRUE(layer->isTimeUp());
  EXPECT_TRUE(layer->getPaused());
  EXPECT_FALSE(touchRegistered());
  EXPECT_FALSE(layer->getReminder()->getMask()->isVisible());
  setString("oooo");
  slide(kRowAfterTwo);
  EXPECT_EQ(boardColors(), kEmpty) << "no more moves";
}

TEST_F(GameLayerTest, PauseTakesAHalfDrawnPathOffAndResumeRestartsClockAndTouches) {
  startRound();
  skipReadyGo();
  setString("oooo");
  const GOBoard* board = layer->getBoard();
  host.touchDown(1, board->birdPositionAtIndex(0, 0));
  host.touchMove(1, board->birdPositionAtIndex(1, 0));
  layer->pause();
  layer->pause();
  EXPECT_EQ(boardColors(), kEmpty);
  EXPECT_TRUE(layer->getClock()->getPaused());
  EXPECT_FALSE(touchRegistered());
  host.touchUp(1, board->birdPositionAtIndex(1, 0));
  host.advanceTime(2.0f);
  EXPECT_FLOAT_EQ(clock()->getElapse(), 0);

  layer->resume();
  EXPECT_FALSE(layer->getPaused());
  EXPECT_FALSE(layer->getClock()->getPaused());
  EXPECT_TRUE(touchRegistered());
  layer->resume();
  slide(kLastFour);
  EXPECT_EQ(boardColors(),
            (Rows{".......", ".......", ".......", ".......", ".......", ".......", "oooo..."}));
}

TEST_F(GameLayerTest, TheSceneHoldsOneLayerAndClearsTheTutorialFlag) {
  globals::setTutorial(true);
  startRound();
  EXPECT_FALSE(globals::tutorial());
  ASSERT_EQ(scene->getChildrenCount(), 2u) << "the layer and its banner";
  EXPECT_EQ(roost::objectAt<roost::Node>(scene->getChildren(), 0), layer);
}

}  // namespace
}  // namespace round_test
