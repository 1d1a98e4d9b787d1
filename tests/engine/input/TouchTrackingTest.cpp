/*
 * Checks the path from plain platform events, a finger id with a phase and a position, to touch
 * objects and delegate calls. The dispatcher's tracker creates a touch when a finger begins,
 * updates that same object while it moves and forgets it on ended or cancelled. Events for fingers
 * it does not know are dropped before they reach a handler. The first test covers the position
 * history that a touch keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TouchRecorders.h"

namespace roost {
namespace {

using testing::TargetedRecorder;
using testing::TouchDispatchTest;
using Calls = std::vector<std::string>;

using TouchTest = testing::EngineTest;

TEST_F(TouchTest, FirstUpdatePlacesTheTouchAndLaterOnesMoveIt) {
  Touch* touch = Touch::create();
  // The first update sets start, previous and current position alike, so a new touch has a delta
  // of zero and no jump from the origin.
  touch->setTouchInfo(4, 10, 20);
  EXPECT_EQ(touch->getId(), 4);
  EXPECT_EQ(touch->getStartLocation(), Vec2(10, 20));
  EXPECT_EQ(touch->getPreviousLocation(), Vec2(10, 20));
  EXPECT_EQ(touch->getDelta(), Vec2(0, 0));
  touch->setTouchInfo(4, 15, 18);
  touch->setTouchInfo(4, 25, 30);
  EXPECT_EQ(touch->getLocation(), Vec2(25, 30));
  EXPECT_EQ(touch->getPreviousLocation(), Vec2(15, 18));
  EXPECT_EQ(touch->getStartLocation(), Vec2(10, 20));
  // Delta spans only the last update: (25, 30) minus (15, 18) is (10, 12), while the start stays
  // at (10, 20).
  EXPECT_EQ(touch->getDelta(), Vec2(10, 12));
}

TEST_F(TouchDispatchTest, PlainEventsKeepOneTouchPerFingerUntilItLifts) {
  TargetedRecorder& a = targeted("A", 0, false);
  std::vector<Touch*> seen;
  std::vector<Vec2> locations;
  a.reaction = [&](TouchPhase, Touch* touch) {
    seen.push_back(touch);
    // The position is copied at each call because one touch object serves all three phases and
    // would show only the last position afterwards.
    locations.push_back(touch->getLocation());
  };
  dispatcher->handleTouch(7, TouchPhase::Began, Vec2(1, 2));
  dispatcher->handleTouch(7, TouchPhase::Moved, Vec2(3, 4));
  dispatcher->handleTouch(7, TouchPhase::Ended, Vec2(5, 6));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[1], seen[2]);
  EXPECT_EQ(locations, (std::vector<Vec2>{{1, 2}, {3, 4}, {5, 6}}));
  // The tracker lets go of the finger once ended has been delivered.
  EXPECT_EQ(dispatcher->getTracker().activeCount(), 0u);
}

TEST_F(TouchDispatchTest, PlainEventsForUnknownFingersAreIgnored) {
  targeted("A", 0, false);
  dispatcher->handleTouch(1, TouchPhase::Moved, Vec2());
  dispatcher->handleTouch(1, TouchPhase::Ended, Vec2());
  dispatcher->handleTouch(1, TouchPhase::Began, Vec2());
  // Finger 2 has not begun, so it is filtered out of the batch and only finger 1 moves.
  dispatcher->handleTouches(TouchPhase::Moved, {{1, Vec2(1, 1)}, {2, Vec2(2, 2)}});
  dispatcher->handleTouch(1, TouchPhase::Cancelled, Vec2());
  dispatcher->handleTouch(1, TouchPhase::Moved, Vec2());
  // The moved and ended before began leave no line, and neither does the moved after cancelled.
  EXPECT_EQ(calls, (Calls{"A began 1", "A moved 1", "A cancelled 1"}));
  EXPECT_EQ(dispatcher->getTracker().activeCount(), 0u);
}

TEST_F(TouchDispatchTest, PlainEventsOfSeveralFingersGoOutAsOneSet) {
  standard("S", 0);
  dispatcher->handleTouches(TouchPhase::Began, {{1, Vec2()}, {2, Vec2()}});
  dispatcher->handleTouches(TouchPhase::Ended, {{2, Vec2()}});
  dispatcher->handleTouches(TouchPhase::Moved, {{1, Vec2()}, {2, Vec2()}});
  // Finger 2 has lifted by the time of the last call, so that set shrinks to finger 1.
  EXPECT_EQ(calls, (Calls{"S began 1 2", "S ended 2", "S moved 1"}));
  EXPECT_NE(dispatcher->getTracker().touchWithId(1), nullptr);
  EXPECT_EQ(dispatcher->getTracker().touchWithId(2), nullptr);
}

// The platform lost the end of a gesture: its handlers must not keep the old
// touch claimed for ever.
TEST_F(TouchDispatchTest, FingerThatBeginsAgainCancelsItsOldTouch) {
  targeted("A", 0, false);
  dispatcher->handleTouch(3, TouchPhase::Began, Vec2());
  Touch* old = dispatcher->getTracker().touchWithId(3);
  dispatcher->handleTouch(3, TouchPhase::Began, Vec2(9, 9));
  // The second began first cancels the old touch, which releases A's claim, and then starts a new
  // touch that A can claim.
  EXPECT_EQ(calls, (Calls{"A began 3", "A cancelled 3", "A began 3"}));
  EXPECT_NE(dispatcher->getTracker().touchWithId(3), old);
  // The start is (9, 9), the place of the second landing, so nothing carries over from the lost
  // gesture.
  EXPECT_EQ(dispatcher->getTracker().touchWithId(3)->getStartLocation(), Vec2(9, 9));
}

TEST_F(TouchDispatchTest, FingerThatLandsWhileDisabledStaysIgnored) {
  targeted("A", 0, false);
  dispatcher->setEnabled(false);
  // Began is dropped while disabled and the finger is not tracked. After enabling, its moved and
  // ended are those of an unknown finger, so handlers do not get a gesture without its beginning.
  dispatcher->handleTouch(1, TouchPhase::Began, Vec2());
  dispatcher->setEnabled(true);
  dispatcher->handleTouch(1, TouchPhase::Moved, Vec2());
  dispatcher->handleTouch(1, TouchPhase::Ended, Vec2());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(dispatcher->getTracker().activeCount(), 0u);
}

}  // namespace
}  // namespace roost
