/*
 * Runs countdown clocks in a live scene on the headless host and checks that the one-second tick,
 * the dial (ring, label, infinity sign) and the delegate's events stay in step. A test makes a
 * clock, moves time with advance() and compares the strings written by the recorder with the exact
 * sequence expected. The recorder collects over the whole test, so each expected list repeats the
 * entries before it. Pause, reset, a replaced time and infinity are then combined, since each of
 * them affects whether or from where the tick goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "Clock.h"
#include "ClockEvents.h"
#include "GOClock.h"
#include "engine/base/Array.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"

namespace {

using clock_test::ClockEvents;
using Events = std::vector<std::string>;

class GOClockTest : public board_test::BoardTest {
 protected:
  // A clock in the running scene, told to `delegate` when one is given.
  GOClock* makeClock(float duration, GOClockDelegate* delegate = nullptr) {
    // No frame runs between these calls, so the delegate hears the clock from its first tick on.
    GOClock* clock = GOClock::create(duration);
    clock->setDelegate(delegate);
    scene->addChild(clock);
    return clock;
  }

  // What the dial shows: the label's text, or "inf" for the infinity sign,
  // checked to be exclusive of each other.
  static std::string shown(const GOClock* clock) {
    const bool label = clock->getLabel()->isVisible();
    const bool image = clock->getImage()->isVisible();
    // Equal flags mean that both or neither are shown. The text returned matches no expected dial,
    // so the caller's EXPECT_EQ fails and prints it.
    if (label == image) return "label and sign both shown or both hidden";
    return label ? clock->getLabel()->getString() : "inf";
  }
  static float ring(const GOClock* clock) { return clock->getCircle()->getPercentage(); }
  static float elapse(const GOClock* clock) { return clock->getClock()->getElapse(); }

  // As a fixture member the recorder outlives the test body, while clocks may still sit in the
  // scene with it as their delegate.
  ClockEvents events;
};

TEST_F(GOClockTest, IsBuiltFromTheSheetFramesAndTheFontInItsOrder) {
  GOClock* clock = makeClock(15);
  const roost::Array* children = clock->getChildren();
  ASSERT_EQ(children->count(), 4u);
  // The background is reached by its place among the children. The cast gives null if something
  // else stands there, and the ASSERT then stops before it is used.
  auto* background = dynamic_cast<roost::Sprite*>(children->objectAtIndex(0));
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->isFrameDisplayed(
      roost::SpriteFrameCache::current().spriteFrameByName("clock-bg.png")));
  EXPECT_EQ(children->objectAtIndex(1), clock->getCircle());
  EXPECT_EQ(children->objectAtIndex(2), clock->getLabel());
  EXPECT_EQ(children->objectAtIndex(3), clock->getImage());
  EXPECT_TRUE(clock->getCircle()->getSprite()->isFrameDisplayed(
      roost::SpriteFrameCache::current().spriteFrameByName("clock-fg.png")));
  EXPECT_TRUE(clock->getCircle()->isReverseDirection());
  EXPECT_TRUE(clock->getImage()->isFrameDisplayed(
      roost::SpriteFrameCache::current().spriteFrameByName("infinity.png")));
  EXPECT_EQ(clock->getLabel()->getFontFile(), "Fonts/LilitaOne.ttf");
  EXPECT_EQ(clock->getLabel()->getFontSize(), 20);
  EXPECT_EQ(clock->getLabel()->getPosition(), roost::Vec2(0.5f, -0.5f));
  EXPECT_FALSE(clock->getInfinity());
  EXPECT_FALSE(clock->getPaused());
  EXPECT_TRUE(clock->getCanRemind());
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(GOClockTest, TicksOnceASecondWhileTheRingDrainsInBetween) {
  GOClock* clock = makeClock(15, &events);
  EXPECT_EQ(shown(clock), "15");
  EXPECT_FLOAT_EQ(ring(clock), 100);

  advance(0.5f);
  EXPECT_EQ(elapse(clock), 0) << "time moves by ticks, not by frames";
  EXPECT_EQ(shown(clock), "15");
  // The ring runs ahead of the ticks: 14.5 of 15 s left is 96.67 %, while the label still reads
  // 15. The tolerance of 0.2 points equals 0.03 s of ring time.
  EXPECT_NEAR(ring(clock), 14.5f / 15 * 100, 0.2f);

  advance(0.5f);
  EXPECT_FLOAT_EQ(elapse(clock), 1);
  EXPECT_EQ(shown(clock), "14");
  EXPECT_NEAR(ring(clock), 14.0f / 15 * 100, 0.2f);
  EXPECT_TRUE(events.events.empty());
}

TEST_F(GOClockTest, RemindsOnTheThirteenthTickThenTimesUpAndPausesItself) {
  GOClock* clock = makeClock(15, &events);
  advance(12);
  EXPECT_TRUE(events.events.empty());
  // The comparison is strict: after 12 ticks 3 s are left against a remindTime() of 3, so the
  // reminder waits for tick 13, with 2 s left.
  EXPECT_FALSE(clock->isRemindTime()) << "3 s left is not less than 3 s";

  advance(1);
  EXPECT_EQ(events.events, Events({"remind 13.00/15.00"}));
  EXPECT_FALSE(clock->getCanRemind());
  EXPECT_TRUE(clock->isRemindTime());

  advance(1);
  EXPECT_EQ(events.events.size(), 1u) << "one reminder per move";

  // The 15th tick raises two events in a fixed order, first the time-up and then the pause the
  // clock gives itself. A delegate that acts on both relies on that order.
  advance(1);
  EXPECT_EQ(events.events,
            Events({"remind 13.00/15.00", "timeUp 15.00/15.00", "pause 15.00/15.00"}));
  EXPECT_TRUE(clock->getPaused());
  EXPECT_FALSE(clock->isRunning());
  EXPECT_EQ(shown(clock), "0");
  EXPECT_FLOAT_EQ(ring(clock), 0);

  advance(5);
  EXPECT_EQ(events.events.size(), 3u);
  EXPECT_FLOAT_EQ(elapse(clock), 15) << "the elapsed time stops at the duration";
}

TEST_F(GOClockTest, ResetReArmsTheReminderForTheNextMove) {
  GOClock* clock = makeClock(15, &events);
  advance(13);
  ASSERT_EQ(events.events, Events({"remind 13.00/15.00"}));

  clock->reset();
  EXPECT_EQ(events.events.back(), "reset 0.00/15.00");
  EXPECT_TRUE(clock->getCanRemind());
  EXPECT_EQ(shown(clock), "15");
  EXPECT_FLOAT_EQ(ring(clock), 100);

  // The elapsed time went back to 0, so the second reminder again needs 13 ticks and does not come
  // at once.
  advance(13);
  EXPECT_EQ(events.events,
            Events({"remind 13.00/15.00", "reset 0.00/15.00", "remind 13.00/15.00"}));
}

TEST_F(GOClockTest, PauseAndResumeAreCountedOnceAndStopTheDialWhereItStands) {
  GOClock* clock = makeClock(15, &events);
  clock->resume();
  EXPECT_TRUE(events.events.empty()) << "resuming a running clock says nothing";

  // One tick has passed and the next is half done. The second pause() below must add no event.
  advance(1.5f);
  clock->pause();
  clock->pause();
  EXPECT_EQ(events.events, Events({"pause 1.00/15.00"}));
  const float stoppedRing = ring(clock);

  advance(10);
  EXPECT_FLOAT_EQ(elapse(clock), 1);
  EXPECT_FLOAT_EQ(ring(clock), stoppedRing) << "the ring's animation stands still too";

  clock->resume();
  clock->resume();
  EXPECT_EQ(events.events, Events({"pause 1.00/15.00", "resume 1.00/15.00"}));
  EXPECT_TRUE(clock->isRunning());
  // Half a second of the tick was used up before the pause, so the next one is due 0.5 s after the
  // resume: not yet at 0.45 s, but passed at 0.55 s. A tick begun afresh would come only after 1
  // s.
  advance(0.45f);
  EXPECT_FLOAT_EQ(elapse(clock), 1) << "the tick goes on from half way, not afresh";
  advance(0.1f);
  EXPECT_FLOAT_EQ(elapse(clock), 2);
  EXPECT_EQ(shown(clock), "13");
}

TEST_F(GOClockTest, ResetAndSetClockLeaveAPausedClockPaused) {
  GOClock* clock = makeClock(15, &events);
  advance(4);
  clock->pause();

  // A reset sets the time and the dial back but must not start the tick, or a round paused under
  // an overlay would run on.
  clock->reset();
  EXPECT_TRUE(clock->getPaused());
  EXPECT_EQ(shown(clock), "15");
  advance(3);
  EXPECT_FLOAT_EQ(elapse(clock), 0);

  // 9 − 2.25 leaves 6.75 s, which the label rounds to 7.
  Clock* saved = Clock::create(9);
  saved->setElapse(2.25f);
  clock->setClock(saved);
  EXPECT_EQ(clock->getClock(), saved);
  EXPECT_TRUE(clock->getPaused());
  EXPECT_EQ(shown(clock), "7");
  advance(3);
  EXPECT_FLOAT_EQ(saved->getElapse(), 2.25f);
  // Putting in another time outside the reminder window raises no event, so the list ends with the
  // reset.
  EXPECT_EQ(events.events, Events({"pause 4.00/15.00", "reset 0.00/15.00"}));

  clock->resume();
  advance(1);
  EXPECT_FLOAT_EQ(saved->getElapse(), 3.25f);
}

TEST_F(GOClockTest, SetClockReArmsTheReminderAndRemindsAtOnceInsideTheWindow) {
  GOClock* clock = makeClock(15, &events);
  advance(13);
  ASSERT_FALSE(clock->getCanRemind());

  // 2.5 s are left, inside the window of 3 s, so the reminder comes from setClock() itself with no
  // frame run. It needs the re-arming, because the reminder at 13 s had used up the first one. The
  // label shows the half rounded down to 2.
  Clock* late = Clock::create(15);
  late->setElapse(12.5f);
  clock->setClock(late);
  EXPECT_EQ(events.events, Events({"remind 13.00/15.00", "remind 12.50/15.00"}));
  EXPECT_EQ(shown(clock), "2");
  EXPECT_FALSE(clock->getCanRemind());

  // An elapsed time past the duration is cut from 20 to 15 in the given object, and the clock ends
  // and pauses at once, again without a tick.
  Clock* over = Clock::create(15);
  over->setElapse(20);
  clock->setClock(over);
  EXPECT_FLOAT_EQ(over->getElapse(), 15);
  EXPECT_EQ(events.events.back(), "pause 15.00/15.00");
  EXPECT_TRUE(clock->getPaused());

  // A null clock leaves the former one in place, so getClock() still answers with a usable object.
  clock->setClock(nullptr);
  EXPECT_EQ(clock->getClock(), over);
  EXPECT_TRUE(reports.logged("GOClock: setClock of a null clock is ignored"));
}

TEST_F(GOClockTest, InfinityStopsTheTickAndSwitchingBackStartsIt) {
  GOClock* clock = makeClock(15, &events);
  advance(2);
  clock->setInfinity(true);
  EXPECT_TRUE(clock->getInfinity());
  EXPECT_EQ(shown(clock), "inf");
  EXPECT_FLOAT_EQ(ring(clock), 100);
  // The draining action has to be gone as well, or it would pull the ring down from 100 again.
  EXPECT_EQ(clock->getCircle()->numberOfRunningActions(), 0u);

  advance(20);
  EXPECT_FLOAT_EQ(elapse(clock), 2) << "the elapsed time never grows at infinity";
  EXPECT_FALSE(clock->isRemindTime());
  EXPECT_FLOAT_EQ(ring(clock), 100);
  EXPECT_TRUE(events.events.empty());

  clock->setInfinity(true);  // the same state: nothing at all
  EXPECT_FALSE(roost::Scheduler::current().isScheduled(clock, "GOClock.tick"));

  clock->setInfinity(false);
  // The 2 s from before the switch still count: 15 − 2 is 13.
  EXPECT_EQ(shown(clock), "13");
  advance(1);
  EXPECT_FLOAT_EQ(elapse(clock), 3);
  EXPECT_EQ(shown(clock), "12");
}

// A leisure round's clock that starts to run while the round is paused (its
// string lost its room at the end of a move under an overlay) waits for the
// resume.
TEST_F(GOClockTest, InfinitySwitchedOffWhilePausedTicksOnlyAfterTheResume) {
  GOClock* clock = makeClock(15, &events);
  clock->setInfinity(true);
  clock->pause();
  clock->setInfinity(false);
  EXPECT_TRUE(clock->getPaused());
  advance(5);
  EXPECT_FLOAT_EQ(elapse(clock), 0);
  clock->resume();
  advance(1.05f);
  EXPECT_FLOAT_EQ(elapse(clock), 1);
}

TEST_F(GOClockTest, ForcedInfinityOffRestartsTheTickCycle) {
  GOClock* clock = makeClock(15);
  advance(0.5f);
  // Infinity is off already, so only the second argument makes this call act. It throws away the
  // half second gone by: the tick comes 1 s after this line, so there is none at 0.9 s and one at
  // 1.05 s.
  clock->setInfinity(false, true);
  advance(0.9f);
  EXPECT_FLOAT_EQ(elapse(clock), 0);
  advance(0.15f);
  EXPECT_FLOAT_EQ(elapse(clock), 1);
}

TEST_F(GOClockTest, APausedClockStaysPausedWhenItsSceneIsEnteredAgain) {
  GOClock* paused = makeClock(15, &events);
  // The second clock is the control: entering the scene again must set this one going but not the
  // paused one.
  GOClock* running = makeClock(15);
  paused->pause();

  scene->onExit();
  advance(2);
  scene->onEnter();
  EXPECT_FALSE(paused->isRunning());
  EXPECT_FALSE(paused->getCircle()->isRunning());
  EXPECT_TRUE(running->isRunning());

  advance(2);
  EXPECT_FLOAT_EQ(elapse(paused), 0);
  // 2 and not 4: the two seconds between onExit() and onEnter() do not count.
  EXPECT_FLOAT_EQ(elapse(running), 2) << "time stood still only while the scene was out";

  paused->resume();
  EXPECT_TRUE(paused->getCircle()->isRunning());
  advance(1);
  EXPECT_FLOAT_EQ(elapse(paused), 1);
  EXPECT_EQ(events.events, Events({"pause 0.00/15.00", "resume 0.00/15.00"}));
}

TEST_F(GOClockTest, AClockOutsideARunningSceneDoesNotTick) {
  // keep() holds the clock because no parent does and each frame drains the release pool.
  GOClock* clock = keep(GOClock::create(15));
  clock->pause();
  // Resuming must not set a clock going that is in no running scene.
  clock->resume();
  advance(3);
  EXPECT_FALSE(clock->isRunning());
  EXPECT_FLOAT_EQ(elapse(clock), 0);

  scene->addChild(clock);
  advance(1);
  EXPECT_FLOAT_EQ(elapse(clock), 1);
}

TEST_F(GOClockTest, WithoutADelegateItNeverRemindsButStillPausesAtTheEnd) {
  GOClock* clock = makeClock(3);
  advance(2);
  // One second is left, yet with no delegate there is no remindTime() to compare it with, so the
  // reminder stays armed and unused.
  EXPECT_FALSE(clock->isRemindTime());
  EXPECT_TRUE(clock->getCanRemind());
  advance(1);
  EXPECT_TRUE(clock->getPaused());
  EXPECT_EQ(shown(clock), "0");
}

TEST_F(GOClockTest, NeitherARemovedNorAFreedClockLeavesATimerBehind) {
  // Retained, so that the pointer is still valid for the question to the scheduler after the scene
  // has let go of it.
  GOClock* removed = keep(makeClock(15, &events));
  advance(1);
  removed->removeFromParent();
  EXPECT_FALSE(roost::Scheduler::current().isScheduled(removed, "GOClock.tick"));

  const size_t targets = roost::Scheduler::current().targetCount();
  GOClock::create(15);  // scheduled, never entered, freed with the pool
  // The clock is a scheduler target from its creation. Draining the pool frees it, and the count
  // can only fall back if the scheduler does not keep the clock alive itself.
  EXPECT_EQ(roost::Scheduler::current().targetCount(), targets + 1);
  drainPool();
  EXPECT_EQ(roost::Scheduler::current().targetCount(), targets);
}

}  // namespace
