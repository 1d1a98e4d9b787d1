/*
 * Checks one round through its layer: set-up, clock, touches, scoring, tips and pausing. Tests
 * that play call startRound and then skipReadyGo, because the layer takes no touches while the
 * banner is up; then they set board and string, move a finger and advance the host's time. Results
 * are read from the board's colours, the clock, the score and the layer's children. Many waits
 * fall just before or just after the moment under test, so changing a duration in the game, or the
 * order of the waits, changes what a test proves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BatchNodeCache.h"
#include "BladeLayer.h"
#include "Clock.h"
#include "EliminationMode.h"
#include "GOBoard.h"
#include "GOButton.h"
#include "GOClock.h"
#include "GOItemBar.h"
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
#include "engine/ui/Menu.h"
#include "support/CaseName.h"

namespace round_test {
namespace {

using roost::Vec2;

// Rows are listed from the top down, while a cell is (column, row) with row 0 at the bottom. So
// cell (2, 0) is the third character of the last string, and row 1 is element 5 of the vector.
const Rows kEmpty(7, ".......");
// Two orange birds at the bottom left: four more in the row make six.
const Rows kTwoOrange = {".......", ".......", ".......", ".......",
                         ".......", ".......", "oo....."};
const Cells kRowAfterTwo = {{2, 0}, {3, 0}, {4, 0}, {5, 0}};
// No two birds of a colour touch, even diagonally; four cells left at the bottom.
const Rows kAlmostFull = {"ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb",
                          "ogogogo", "bpbpbpb", "....ogo"};
// kAlmostFull once "ogbp" lies on kLastFour. The new b and p each touch one bird of their own
// colour in the row above, which makes pairs, far from the six a group needs, so nothing vanishes
// and the board stays full.
const Rows kFull = {"ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "ogbpogo"};
const Cells kLastFour = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
const char* const kTipSound = "Sounds/effects/tip.wav";

// Compares each axis with a tolerance, since positions are computed in floats and need not match
// to the last bit.
bool near(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

class GameLayerTest : public RoundTest {
 protected:
  const Clock* clock() const { return layer->getClock()->getClock(); }
  float score() const { return layer->getScorer()->getScore()->getValue(); }
  // A tip is recognised by its type alone among the layer's direct children, so any other
  // RoundedRectangle added straight to the layer would be counted as one too.
  std::vector<RoundedRectangle*> tips() const {
    std::vector<RoundedRectangle*> found;
    for (roost::Object* child : *layer->getChildren()) {
      if (auto* tip = dynamic_cast<RoundedRectangle*>(child)) found.push_back(tip);
    }
    return found;
  }
  // Asks the dispatcher itself rather than the layer's paused flag, so the tests notice when the
  // flag and the real registration drift apart.
  bool touchRegistered() const {
    return roost::Director::current()->getTouchDispatcher().findTargetedHandler(layer) != nullptr;
  }
};

TEST_F(GameLayerTest, SetsUpItsChildrenInOrderAndInPlace) {
  startRound();
  BatchNodeCache* batches = BatchNodeCache::sharedInstance();
  const roost::Array* children = layer->getChildren();
  // The checks below address children by index, so the count is asserted first: background, four
  // batch nodes, title, clock, reminder, scorer, item bar, button menu and blade layer make
  // twelve. Adding a child, or changing the order, shifts the indices after it.
  ASSERT_EQ(children->count(), 12u);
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
  EXPECT_EQ(child(9), layer->getItemBar());
  EXPECT_TRUE(near(layer->getItemBar()->getPosition(), {763, 239}));
  auto* buttons = dynamic_cast<roost::Menu*>(child(10));
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE(near(buttons->getPosition(), {0, 0}));
  ASSERT_EQ(buttons->getChildrenCount(), 2u);
  EXPECT_EQ(roost::objectAt<roost::Node>(buttons->getChildren(), 0), layer->getPauseButton());
  EXPECT_EQ(roost::objectAt<roost::Node>(buttons->getChildren(), 1), layer->getStoreButton());
  EXPECT_TRUE(near(layer->getPauseButton()->getPosition(), {41, 34}));
  EXPECT_TRUE(near(layer->getStoreButton()->getPosition(), {762, 34}));
  EXPECT_EQ(child(11), layer->getBladeLayer());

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
  // Without this flag a missing tip bar would go unnoticed, because the position checks in the
  // loop run only for a sprite that shows its frame.
  EXPECT_TRUE(tipBar);
}

TEST_F(GameLayerTest, TakesOneTouchAtATimeAtPriorityZeroWithoutSwallowing) {
  startRound();
  skipReadyGo();
  const roost::TargetedTouchHandler* handler =
      roost::Director::current()->getTouchDispatcher().findTargetedHandler(layer);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->getPriority(), 0);
  // If the layer swallowed its touches, handlers after it would not get them; the trail count
  // below shows that the blade layer still receives this one.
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
    // The mode is read while the layer is made, so each case sets the mode first and makes a layer
    // of its own. That layer is never put in a scene, and the pool is drained before the next mode
    // is set.
    GameLayer* made = GameLayer::create();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->getClock()->getClock()->getDuration(), c.seconds);
    EXPECT_EQ(made->getClock()->getInfinity(), c.infinity);
    drainPool();
  }
}

// A damaged settings file can hold any integer as the mode; the round plays it
// as classic, as the file names and the coins do.
class UnknownModeTest : public GameLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnknownModeTest, PlaysAsClassic) {
  // Written under its raw key, which lets the test store an integer that is no GameMode value. The
  // key has to match the one the settings read, or the round would see its previous mode.
  globals::gameSetting()->setIntegerForKey("GameMode", GetParam());
  EXPECT_FLOAT_EQ(GameLayer::getClockTime(), GameLayer::kClassicClockTime);
  EXPECT_FALSE(GameLayer::isGameModeLeisure());
  EXPECT_TRUE(
      reports.logged("unknown game mode " + std::to_string(GetParam()) + ", played as classic"));
  GameLayer* made = GameLayer::create();
  ASSERT_NE(made, nullptr);
  EXPECT_FLOAT_EQ(made->getClock()->getClock()->getDuration(), GameLayer::kClassicClockTime);
  EXPECT_FALSE(made->getClock()->getInfinity());
  drainPool();
}

INSTANTIATE_TEST_SUITE_P(StoredValues, UnknownModeTest, ::testing::Values(99, -1, INT_MAX),
                         [](const ::testing::TestParamInfo<int>& test) {
                           // gtest accepts only letters, digits and underscores in the name of a
                           // case, so -1 becomes "Minus1".
                           return test.param < 0 ? "Minus" + std::to_string(-test.param)
                                                 : std::to_string(test.param);
                         });

TEST_F(GameLayerTest, TheReadyGoBannerPausesTheLayerAtEntryForOneSecond) {
  startRound();
  GOReadyGo* banner = nullptr;
  for (roost::Object* child : *scene->getChildren()) {
    if (auto* found = dynamic_cast<GOReadyGo*>(child)) banner = found;
  }
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getDelegate(), layer);
  // Cell (3, 3) is the middle of the board, whose columns and rows both run from 0 to 6.
  EXPECT_TRUE(near(banner->getPosition(), layer->getBoard()->birdPositionAtIndex(3, 3)));
  EXPECT_FALSE(layer->getShowReadyGo());
  EXPECT_TRUE(layer->getPaused());
  EXPECT_FALSE(touchRegistered());
  EXPECT_TRUE(layer->getClock()->getPaused());

  // The two waits bracket the banner's second: at 0.9 s the layer must still be paused, at 1.05 s
  // it must have resumed.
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
  // Lets the clock move off zero first; otherwise the reset checked after scoring could not be
  // told from a clock that had never run.
  host.advanceTime(2.0f);
  ASSERT_GE(clock()->getElapse(), 1.0f);

  // The two birds on the board and the four laid make six, exactly the elimination threshold. The
  // board is cleared at once, but the score follows only when the label has landed.
  slide(kRowAfterTwo);
  EXPECT_EQ(boardColors(), kEmpty) << "the group vanishes at once";
  EXPECT_TRUE(layer->getClock()->getPaused()) << "no time runs while scoring";
  EXPECT_FLOAT_EQ(score(), 0);

  // The score has to arrive between 0.55 s and 0.65 s after the lay. The clock stays paused up to
  // that point and then starts from zero, so the player loses no time to the animation.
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
  // With no group there is nothing to score, so the reset comes with the lay itself and the clock
  // is never left paused.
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
  // The string has four birds and the path three cells, so lifting the finger takes the birds
  // back: board and string are as before, and the clock keeps its elapsed time instead of starting
  // again.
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
  // This point lies left of the board, whose background starts at x = 245. Where the touch begins
  // decides: the later moves cross four free cells and still lay nothing.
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
  // Laying these four fills the last free cells, so the next string has no place and the tip
  // appears.
  slide(kLastFour);
  ASSERT_EQ(boardColors(), kFull);
  ASSERT_EQ(tips().size(), 1u);
  EXPECT_EQ(timesPlayed(kTipSound), 1u);
  const float scoreBefore = score();
  host.advanceFrames(1);
  EXPECT_TRUE(tips().front()->isVisible());

  // Together with the single frame above, this comes to just over 1.4 s, still inside the tip's
  // 1.5 s; the further 0.15 s goes past it. The tip sound is counted again at the end to show it
  // was played once and not repeated.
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
  // Laid along the top row of an empty board, which leaves plenty of room for the next string, so
  // the clock goes on showing infinity and its elapsed time stays at 0.
  slide({{0, 6}, {1, 6}, {2, 6}, {3, 6}});
  EXPECT_TRUE(layer->getClock()->getInfinity()) << "the next string fits";
  EXPECT_TRUE(tips().empty());
  host.advanceTime(3.0f);
  EXPECT_FLOAT_EQ(clock()->getElapse(), 0);

  setBoard(kAlmostFull);
  setString("ogbp");
  slide(kLastFour);
  EXPECT_EQ(tips().size(), 1u);
  // With no room left, leisure loses its endless clock and the round runs on the 15 s duration
  // that was set from the start.
  EXPECT_FALSE(layer->getClock()->getInfinity());
  host.advanceTime(2.0f);
  EXPECT_GE(clock()->getElapse(), 1.0f);
  EXPECT_FLOAT_EQ(clock()->getDuration(), 15);
}

TEST_F(GameLayerTest, ARunOutClockLeavesTheRoundPaused) {
  startRound(GAME_MODE_INSANE);
  skipReadyGo();
  // Insane mode has 9 s: at 8.5 s the round still runs with the reminder showing, and at 9.5 s it
  // is over and the reminder is hidden again.
  host.advanceTime(8.5f);
  EXPECT_FALSE(layer->isTimeUp());
  EXPECT_TRUE(layer->getReminder()->getMask()->isVisible()) << "the last seconds are shown";
  host.advanceTime(1.0f);
  EXPECT_TRUE(layer->isTimeUp());
  EXPECT_TRUE(layer->getPaused());
  EXPECT_FALSE(touchRegistered());
  EXPECT_FALSE(layer->getReminder()->getMask()->isVisible());
  setString("oooo");
  // The layer is no longer registered for touches, so this slide, which would be a valid path on
  // an empty board, must leave no birds behind.
  slide(kRowAfterTwo);
  EXPECT_EQ(boardColors(), kEmpty) << "no more moves";
}

TEST_F(GameLayerTest, PauseTakesAHalfDrawnPathOffAndResumeRestartsClockAndTouches) {
  startRound();
  skipReadyGo();
  setString("oooo");
  // draw leaves the finger down, so the pause meets an unfinished path with two birds on the
  // board.
  draw({{0, 0}, {1, 0}});
  const GOBoard* board = layer->getBoard();
  layer->pause();
  // pause and resume are each called twice to show that a repeat does no harm: after the second
  // resume, a slide still lays exactly one path.
  layer->pause();
  EXPECT_EQ(boardColors(), kEmpty);
  EXPECT_TRUE(layer->getClock()->getPaused());
  EXPECT_FALSE(touchRegistered());
  // The finger lifts while the layer is off the dispatcher, so the layer never hears of it. The
  // slide after resume shows that no half-finished touch is left over to block the next one.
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

// Where in the clock's second a path is laid: the next move still gets all of
// its seconds, counted from the reset, and its reminder no earlier.
struct LayCase {
  const char* name;
  float layAt;  // seconds into the move
  Rows board;
  std::string string;
  Cells path;
};

void PrintTo(const LayCase& c, std::ostream* out) {
  *out << c.name;
}

class MoveTimeTest : public GameLayerTest, public ::testing::WithParamInterface<LayCase> {};

TEST_P(MoveTimeTest, TheNextMoveHasItsFullTimeFromTheReset) {
  const LayCase& c = GetParam();
  startRound();
  skipReadyGo();
  setBoard(c.board);
  setString(c.string);
  host.advanceTime(c.layAt);
  slide(c.path);
  // Runs frame by frame until scoring ends, so that the waits below count from the reset. Without
  // a group the clock is not paused and the loop does nothing; the frame limit turns a clock that
  // never resumes into a failed assertion instead of a hang.
  for (int frames = 0; layer->getClock()->getPaused() && frames < 120; ++frames) {
    host.advanceFrames(1);
  }
  ASSERT_FALSE(layer->getClock()->getPaused()) << "scoring is over";
  ASSERT_FLOAT_EQ(clock()->getElapse(), 0);

  // The clock counts whole seconds, so 12.5 s after the reset it reads 12. If the reset kept the
  // old tick's phase, a path laid at 2.9 s would get its first tick after 0.1 s, the clock would
  // read 13 here, and the move would end almost a second early.
  host.advanceTime(12.5f);
  EXPECT_FLOAT_EQ(clock()->getElapse(), 12);
  EXPECT_FALSE(layer->getReminder()->getMask()->isVisible()) << "3 s are still left";
  host.advanceTime(2.0f);
  EXPECT_FLOAT_EQ(clock()->getElapse(), 14);
  EXPECT_FALSE(layer->isTimeUp());
  // This brings the total to 15.05 s, just past the full 15 s of the classic clock.
  host.advanceTime(0.55f);
  EXPECT_TRUE(layer->isTimeUp());
}

INSTANTIATE_TEST_SUITE_P(Lays, MoveTimeTest,
                         ::testing::Values(LayCase{"NoGroupLateInTheSecond", 2.9f, kEmpty, "ogbp",
                                                   kLastFour},
                                           LayCase{"AGroupHalfWayThroughTheSecond", 2.5f,
                                                   kTwoOrange, "oooo", kRowAfterTwo}),
                         roost::testing::CaseName());

// Room for one row of six at the bottom once the oranges have gone; nothing
// else on the board is free, and no group is left.
const Rows kOrangesBesideTheRoom = {"ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb",
                                    "ogogogo", "bpbpbpb", "oo....g"};

class FitWhileDrawingTest : public GameLayerTest, public ::testing::WithParamInterface<GameMode> {};

TEST_P(FitWhileDrawingTest, ThePathUnderTheFingerDoesNotTakeTheRoomOfTheString) {
  startRound(GetParam());
  skipReadyGo();
  setBoard(kOrangesBesideTheRoom);
  setString("oooo");
  // The two oranges and these four vanish as a group of six, which leaves cells 0 to 5 of the
  // bottom row as the only free ones on the board.
  slide(kRowAfterTwo);
  ASSERT_EQ(boardColors().back(), "......g");
  // While the label flies, the next path is begun over half of the room.
  setString("ogbp");
  host.advanceTime(0.2f);
  // Three birds now lie under the finger, leaving only cells 3 to 5 free beside them, one too few
  // for a string of four. If the fit check at the end of scoring counted the unfinished path as
  // taken, it would show the tip, and leisure would lose its infinity.
  draw({{0, 0}, {1, 0}, {2, 0}});
  host.advanceTime(0.5f);
  ASSERT_FLOAT_EQ(score(), 6) << "scoring is over";

  EXPECT_TRUE(tips().empty());
  EXPECT_EQ(timesPlayed(kTipSound), 0u);
  EXPECT_EQ(layer->getClock()->getInfinity(), GetParam() == GAME_MODE_LEISURE);
  const GOBoard* board = layer->getBoard();
  // The finger is still down, so one more cell completes the path. This shows that the fit check
  // did not disturb the birds already drawn.
  host.touchMove(1, board->birdPositionAtIndex(3, 0));
  host.touchUp(1, board->birdPositionAtIndex(3, 0));
  EXPECT_EQ(boardColors().back(), "ogbp..g");
}

INSTANTIATE_TEST_SUITE_P(Modes, FitWhileDrawingTest,
                         ::testing::Values(GAME_MODE_CLASSIC, GAME_MODE_LEISURE),
                         [](const ::testing::TestParamInfo<GameMode>& entry) {
                           return GAME_MODE_NAME(entry.param);
                         });

// What a second finger does while the first one draws (finger 1 holds the
// path (0, 0), (1, 0), (2, 0) of "ogbp").
struct SecondFingerCase {
  const char* name;
  std::pair<int, int> lands;
  bool cancelled;
};

void PrintTo(const SecondFingerCase& c, std::ostream* out) {
  *out << c.name;
}

class SecondFingerTest : public GameLayerTest,
                         public ::testing::WithParamInterface<SecondFingerCase> {};

TEST_P(SecondFingerTest, LeavesTheFirstFingersPathAlone) {
  const SecondFingerCase& c = GetParam();
  startRound();
  skipReadyGo();
  setString("ogbp");
  draw({{0, 0}, {1, 0}, {2, 0}});

  const GOBoard* board = layer->getBoard();
  const Vec2 lands = board->birdPositionAtIndex(c.lands.first, c.lands.second);
  host.touchDown(2, lands);
  // Finger 2 crosses the very cell that would complete finger 1's path. If the layer did not tell
  // the fingers apart, the fourth bird would be laid here.
  host.touchMove(2, board->birdPositionAtIndex(3, 0));
  if (c.cancelled) {
    host.touchCancel(2, lands);
  } else {
    // In the second case finger 2 lifts on (3, 0), right beside the end of the path, so distance
    // alone cannot tell its lift from the first finger's.
    host.touchUp(2, lands);
  }
  EXPECT_EQ(boardColors().back(), "ogb....");
  // Both fingers had a trail, and only finger 1 is still down, so exactly one stays active.
  EXPECT_EQ(layer->getBladeLayer()->getActiveTrailCount(), 1u) << "its trail ends all the same";

  host.touchMove(1, board->birdPositionAtIndex(3, 0));
  host.touchUp(1, board->birdPositionAtIndex(3, 0));
  EXPECT_EQ(boardColors().back(), "ogbp...") << "the first finger lays its path";
  setString("oooo");
  slide({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
  EXPECT_EQ(boardColors()[5], "oooo...") << "and the next touch is taken";
}

INSTANTIATE_TEST_SUITE_P(Gestures, SecondFingerTest,
                         ::testing::Values(SecondFingerCase{"LiftsElsewhere", {5, 5}, false},
                                           SecondFingerCase{
                                               "LiftsNextToThePathsEnd", {3, 0}, false},
                                           SecondFingerCase{"IsCancelled", {5, 5}, true}),
                         roost::testing::CaseName());

// Ways the round stops taking touches while a finger is on the board.
struct StopCase {
  const char* name;
  GameMode mode;
  float waitSeconds;  // for the clock to run out, or 0 to pause
};

void PrintTo(const StopCase& c, std::ostream* out) {
  *out << c.name;
}

class TrailOnStopTest : public GameLayerTest, public ::testing::WithParamInterface<StopCase> {};

// Whether the round is paused or runs out of time, the layer stops hearing the finger, so no lift
// can end the trail. It must turn inactive at that moment, while its node stays for a while and is
// gone within 2 s.
TEST_P(TrailOnStopTest, TheFingersTrailDrainsAwayWhenTouchesGoOff) {
  const StopCase& c = GetParam();
  startRound(c.mode);
  skipReadyGo();
  draw({{0, 0}, {2, 0}});
  BladeLayer* trails = layer->getBladeLayer();
  ASSERT_EQ(trails->getChildrenCount(), 1u);

  if (c.waitSeconds > 0) {
    host.advanceTime(c.waitSeconds);
    ASSERT_TRUE(layer->isTimeUp());
  } else {
    layer->pause();
  }
  EXPECT_EQ(trails->getActiveTrailCount(), 0u);
  host.advanceTime(2.0f);
  EXPECT_EQ(trails->getChildrenCount(), 0u) << "the trail has drained away";
  // The finger lifts only now, long after touches went off and its trail was removed.
  host.touchUp(1, layer->getBoard()->birdPositionAtIndex(2, 0));
}

INSTANTIATE_TEST_SUITE_P(Stops, TrailOnStopTest,
                         ::testing::Values(StopCase{"Paused", GAME_MODE_CLASSIC, 0},
                                           StopCase{"TimeUp", GAME_MODE_INSANE, 9.5f}),
                         roost::testing::CaseName());

TEST_F(GameLayerTest, TheSceneHoldsOneLayerAndClearsTheTutorialFlag) {
  // Set before the scene is made, so the check after startRound shows that making the scene clears
  // the flag rather than finding it already false.
  globals::setTutorial(true);
  startRound();
  EXPECT_FALSE(globals::tutorial());
  ASSERT_EQ(scene->getChildrenCount(), 2u) << "the layer and its banner";
  // The layer has to be the first child, with the banner after it.
  EXPECT_EQ(roost::objectAt<roost::Node>(scene->getChildren(), 0), layer);
}

}  // namespace
}  // namespace round_test
