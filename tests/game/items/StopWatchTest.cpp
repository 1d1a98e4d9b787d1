/*
 * Checks that the stop watch item, from tap to charge, holds the round's clock still for sixty
 * seconds of play. Each test taps the item, steps simulated time with host.advanceTime() and then
 * reads the item's state, its charge and in most cases the round's clock. The effect is a 0.3 s
 * pulse followed by 60 s of countdown, and steps add up, so changing one moves the checks after
 * it. A pause of the round or the scoring of a group suspends the countdown, while the hold on the
 * clock stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Clock.h"
#include "GOClock.h"
#include "GOItemBar.h"
#include "GOItemStopWatch.h"
#include "GameLayer.h"
#include "ItemsTestSupport.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Label.h"

namespace items_test {
namespace {

using Calls = std::vector<std::string>;

constexpr roost::Color3B kWhite{255, 255, 255};
constexpr roost::Color3B kRunning{207, 91, 0};
// Rows are written top first, so the last string is y = 0. Laying "oooo" on the cells of
// kRowAfterTwo joins these two into six of one colour, which is enough to be scored.
const Rows kTwoOrange = {".......", ".......", ".......", ".......",
                         ".......", ".......", "oo....."};
const Cells kRowAfterTwo = {{2, 0}, {3, 0}, {4, 0}, {5, 0}};

class StopWatchTest : public ItemsTest {
 protected:
  float elapsed() const { return layer->getClock()->getClock()->getElapse(); }
  float hand() const { return stopWatch->getForeground()->getRotation(); }
  // True only if all three parts agree, so a false result does not tell which one differs; the end
  // of the effect is therefore checked part by part as well.
  bool showsDial() const {
    return stopWatch->getBackground()->isVisible() && stopWatch->getForeground()->isVisible() &&
           !stopWatch->getNormalImage()->isVisible();
  }
  // A round whose clock has run for a while, then the stop watch tapped.
  void tapAfterAWhile() {
    startRoundWithBar();
    // The clock has to stand above zero before the tap; otherwise a clock held still could not be
    // told from one that was reset.
    host.advanceTime(2.0f);
    // A failed ASSERT leaves only this helper, and the calling test still runs on.
    ASSERT_GE(elapsed(), 1.0f);
    tap(stopWatch);
  }
  void expectFinishedOnce() {
    // Both calls carry 2 because the delegate notes the units owned when it is called: the unit
    // goes only after didFinish has been recorded. This needs a start with two units.
    EXPECT_EQ(delegate->calls, (Calls{"willStart stop-watch 2", "didFinish stop-watch 2"}));
    EXPECT_EQ(amount(kStopWatch), 1);
    EXPECT_FALSE(stopWatch->getRunning());
    EXPECT_FALSE(layer->getClock()->getPaused());
  }
};

TEST_F(StopWatchTest, HoldsTheClockForAMinuteWhileItsHandTurnsOnceRoundBackwards) {
  tapAfterAWhile();
  // Read after the tap, when the clock is already held, so later readings must equal it exactly.
  const float before = elapsed();
  EXPECT_EQ(delegate->calls, Calls{"willStart stop-watch 2"});
  EXPECT_EQ(layer->getWorkingStopWatch(), stopWatch);
  EXPECT_TRUE(layer->getClock()->getPaused());
  EXPECT_TRUE(showsDial());
  EXPECT_FALSE(stopWatch->isEnabled());
  EXPECT_FALSE(stopWatch->getRunning()) << "still pulsing";

  host.advanceTime(0.15f);
  EXPECT_EQ(audio->pathsOf(roost::AudioOperation::PlayEffect), Calls{"Sounds/effects/item.wav"});
  EXPECT_NEAR(stopWatch->getScale(), 1.05f, 0.01f);
  // At half the pulse the hand's tint is under way, so its green must lie strictly between white's
  // 255 and the final 91.
  const roost::Color3B tinting = stopWatch->getForeground()->getColor();
  EXPECT_LT(tinting.g, 255);
  EXPECT_GT(tinting.g, kRunning.g);

  // Now 0.35 s after the tap: the pulse is over and the countdown 0.05 s old. At 6 degrees a
  // second the hand has moved 0.3 degrees, within the tolerance of 1.
  host.advanceTime(0.2f);
  EXPECT_TRUE(stopWatch->getRunning());
  EXPECT_FLOAT_EQ(stopWatch->getScale(), 1.0f);
  EXPECT_EQ(stopWatch->getForeground()->getColor(), kRunning);
  EXPECT_NEAR(hand(), 360, 1);

  // Down from a full turn to none: half way after half the minute.
  host.advanceTime(29.95f);
  EXPECT_NEAR(hand(), 180, 1);
  host.advanceTime(15.0f);
  EXPECT_NEAR(hand(), 90, 1);
  // Brings the total to 60.2 s, a tenth short of the end; the next step of 0.15 s crosses it.
  host.advanceTime(14.9f);
  EXPECT_TRUE(stopWatch->getRunning());
  EXPECT_EQ(amount(kStopWatch), 2) << "nothing charged before the end";
  EXPECT_FLOAT_EQ(elapsed(), before) << "the clock stood still";

  host.advanceTime(0.1f + kSlack);
  expectFinishedOnce();
  EXPECT_EQ(layer->getWorkingStopWatch(), nullptr);
  EXPECT_FALSE(showsDial());
  EXPECT_TRUE(stopWatch->getNormalImage()->isVisible());
  EXPECT_FALSE(stopWatch->getBackground()->isVisible());
  EXPECT_EQ(stopWatch->getForeground()->getColor(), kWhite);
  EXPECT_TRUE(stopWatch->isEnabled()) << "a unit is left";
  EXPECT_EQ(dynamic_cast<roost::Label*>(stopWatch->getLabel())->getString(), "1");
  host.advanceTime(1.0f);
  EXPECT_GT(elapsed(), before) << "the clock runs on from where it stood";
}

TEST_F(StopWatchTest, ThePausedRoundPausesTheCountdownAndTheClockStaysPut) {
  tapAfterAWhile();
  const float before = elapsed();
  host.advanceTime(10.0f);
  layer->pause();
  EXPECT_TRUE(stopWatch->getPaused());
  const float handAtPause = hand();
  host.advanceTime(30.0f);
  EXPECT_FLOAT_EQ(hand(), handAtPause);
  layer->resume();
  EXPECT_FALSE(stopWatch->getPaused());
  EXPECT_TRUE(layer->getClock()->getPaused()) << "the stop watch holds it still";

  // 10 s ran before the pause and the 30 s of the pause do not count, so 50.3 s remain. Stopping
  // 0.1 s short shows that the countdown did not end early.
  host.advanceTime(50.3f - 0.1f);
  EXPECT_TRUE(stopWatch->getRunning()) << "a minute of play has not passed yet";
  host.advanceTime(0.1f + kSlack);
  expectFinishedOnce();
  EXPECT_FLOAT_EQ(elapsed(), before);
}

TEST_F(StopWatchTest, ScoringPausesTheStopWatchAndResetsTheClockWithoutStartingIt) {
  tapAfterAWhile();
  host.advanceTime(1.0f);
  setBoard(kTwoOrange);
  setString("oooo");
  // The board still takes a finger while the stop watch works, unlike during a string item's
  // effect.
  slide(kRowAfterTwo);
  EXPECT_TRUE(stopWatch->getPaused()) << "while the group is scored";
  host.advanceTime(0.6f + kSlack);
  EXPECT_FALSE(stopWatch->getPaused());
  EXPECT_FLOAT_EQ(elapsed(), 0) << "the next move gets the full time";
  EXPECT_TRUE(layer->getClock()->getPaused());

  // The 0.6 s of scoring did not count.
  host.advanceTime(60.3f - 1.0f - 0.6f - 2 * kSlack);
  EXPECT_TRUE(stopWatch->getRunning());
  // 60.95 s have passed since the tap; less the 0.6 s of scoring that is 60.35 s, just past the
  // end. A hold much longer than the scoring would fail here.
  host.advanceTime(0.6f + 2 * kSlack);
  expectFinishedOnce();
  EXPECT_FLOAT_EQ(elapsed(), 0);
}

TEST_F(StopWatchTest, UnderTheDialTheSecondsLeftCountDownAndStandStillWhilePaused) {
  tapAfterAWhile();
  const roost::Label* time = stopWatch->getTimeLabel();
  ASSERT_NE(time, nullptr);
  EXPECT_TRUE(time->isVisible());
  EXPECT_EQ(time->getString(), "60") << "the whole minute while it pulses";
  // The box is in the stop watch's own coordinates, hence the comparison with 0 and its content
  // size.
  const roost::Rect box = time->boundingBox();
  const roost::Size item = stopWatch->getContentSize();
  EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= item.width && box.minY() >= 0 &&
              box.maxY() <= item.height)
      << "on the item, clear of the bar's other items";
  host.advanceTime(0.35f);
  ASSERT_TRUE(stopWatch->getRunning());
  // Whole seconds left, rounded up: mid-second after each step.
  const struct {
    float advance;
    const char* shown;
  } steps[] = {{10.4f, "50"}, {39.0f, "11"}, {10.0f, "1"}};
  for (const auto& step : steps) {
    host.advanceTime(step.advance);
    EXPECT_EQ(time->getString(), step.shown);
  }
  layer->pause();
  // Far longer than the 0.55 s left, so a countdown that ignored the pause would end here.
  host.advanceTime(5.0f);
  EXPECT_EQ(time->getString(), "1") << "paused";
  EXPECT_TRUE(time->isVisible());
  layer->resume();
  host.advanceTime(0.6f + kSlack);
  expectFinishedOnce();
  EXPECT_FALSE(time->isVisible()) << "gone with the dial";
}

TEST_F(StopWatchTest, PausesNestOnlyOnceAndAPausedOneStaysPausedWhenEnteredAgain) {
  tapAfterAWhile();
  host.advanceTime(1.0f);
  stopWatch->resume();
  EXPECT_FALSE(stopWatch->getPaused()) << "resume without a pause does nothing";
  stopWatch->pause();
  stopWatch->pause();
  const float handAtPause = hand();

  // The bar leaves the screen and comes back, as with its scene.
  bar->removeFromParentAndCleanup(false);
  layer->addChild(bar);
  host.advanceTime(5.0f);
  EXPECT_FLOAT_EQ(hand(), handAtPause);

  stopWatch->resume();
  EXPECT_FALSE(stopWatch->getPaused());
  host.advanceTime(1.0f);
  EXPECT_LT(hand(), handAtPause) << "once is enough to go on";
}

TEST_F(StopWatchTest, TheLastUnitUsedLeavesItDisabled) {
  startRoundWithBar();
  setAmount(kStopWatch, 1);
  // The units were changed in the inventory and not by a use, so the bar is refreshed before the
  // tap.
  bar->updateUI();
  tap(stopWatch);
  host.advanceTime(kStopWatchRun + kSlack);
  // expectFinishedOnce() does not fit here, since it counts from two units down to one.
  EXPECT_EQ(amount(kStopWatch), 0);
  EXPECT_FALSE(stopWatch->isEnabled());
  EXPECT_EQ(dynamic_cast<roost::Label*>(stopWatch->getLabel())->getString(), "0");
}

}  // namespace
}  // namespace items_test
