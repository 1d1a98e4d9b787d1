/*
 * Checks what happens to a dispatch under way when a delegate's callback removes, adds, reorders
 * or frees delegates. The tests put the change into a recorder's reaction, send touches and
 * compare the shared call log with an exact sequence. Removals act at once, even on touches of the
 * same call that are still to be delivered, while additions and new priorities wait for the next
 * touches call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TouchRecorders.h"

namespace roost {
namespace {

using testing::StandardRecorder;
using testing::TargetedRecorder;
using testing::TouchDispatchTest;
using Calls = std::vector<std::string>;

TEST_F(TouchDispatchTest, HandlerRemovingItselfAndAnotherStopsBothAtOnce) {
  TargetedRecorder& a = targeted("A", 0, false);
  TargetedRecorder& b = targeted("B", 1, false);
  targeted("C", 2, false);
  StandardRecorder& s = standard("S", 0);
  a.reaction = [&](TouchPhase phase, Touch*) {
    if (phase != TouchPhase::Began) return;
    dispatcher->removeDelegate(&a);
    dispatcher->removeDelegate(&b);
    dispatcher->removeDelegate(&s);
  };
  sendGesture(touchesWithIds({1, 2}));
  // Touch 1 reaches A, which removes A, B and S, and then goes on to C. Touch 2 of the same call
  // finds C alone. A's true answer for touch 1 came after its removal, so it brings A no moved or
  // ended.
  EXPECT_EQ(calls, (Calls{"A began 1", "C began 1", "C began 2", "C moved 1", "C moved 2",
                          "C ended 1", "C ended 2"}));
  EXPECT_EQ(dispatcher->findHandler(&a), nullptr);
  EXPECT_EQ(dispatcher->findHandler(&b), nullptr);
  EXPECT_EQ(dispatcher->getStandardHandlers().size(), 0u);
}

TEST_F(TouchDispatchTest, RemovingEveryDelegateDuringDispatchEndsIt) {
  TargetedRecorder& a = targeted("A", 0, false);
  targeted("B", 1, false);
  standard("S", 0);
  a.reaction = [&](TouchPhase, Touch*) { dispatcher->removeAllDelegates(); };
  sendGesture(touchesWithIds({1, 2}));
  // B and S miss touch 1 as well as touch 2, and the later moved and ended calls find nobody
  // registered.
  EXPECT_EQ(calls, (Calls{"A began 1"}));
}

TEST_F(TouchDispatchTest, AdditionsCountFromTheNextDispatch) {
  TargetedRecorder& a = targeted("A", 0, false);
  testing::TargetedRecorder early("Early", calls);
  testing::StandardRecorder late("Late", calls);
  a.reaction = [&](TouchPhase phase, Touch*) {
    // A began runs again for touch 2, when Early is already registered, so the lookup keeps the
    // additions to a single round.
    if (phase != TouchPhase::Began || dispatcher->findHandler(&early)) return;
    dispatcher->addTargetedDelegate(&early, -10, false);
    dispatcher->addStandardDelegate(&late, 0);
  };
  Set* first = touchesWithIds({1});
  dispatcher->touchesBegan(first);
  dispatcher->touchesBegan(touchesWithIds({2}));
  dispatcher->touchesEnded(first);
  // Touch 1 began before the additions, so A is its only claimer and Early gets no ended for it.
  // Standard delegates hold no claims, so Late hears that touch 1 ended without having seen it
  // begin. For touch 2, Early at -10 comes before A at 0.
  EXPECT_EQ(calls, (Calls{"A began 1", "Early began 2", "A began 2", "Late began 2", "A ended 1",
                          "Late ended 1"}));
  // Both extra recorders are locals that die before TearDown frees the dispatcher, so they are
  // taken out of it first.
  dispatcher->removeAllDelegates();
}

TEST_F(TouchDispatchTest, PriorityChangeCountsFromTheNextDispatch) {
  TargetedRecorder& a = targeted("A", 0, false);
  TargetedRecorder& b = targeted("B", 1, false);
  a.reaction = [&](TouchPhase, Touch*) { dispatcher->setPriority(-1, &b); };
  dispatcher->touchesBegan(touchesWithIds({1}));
  dispatcher->touchesBegan(touchesWithIds({2}));
  // B moves ahead of A while touch 1 is between them, yet still gets it exactly once, in its old
  // place. Touch 2 meets the new order, -1 before 0.
  EXPECT_EQ(calls, (Calls{"A began 1", "B began 1", "B began 2", "A began 2"}));
}

// Removed and added back in the same dispatch: a new registration, so it waits
// for the next dispatch like any other addition and has claimed nothing.
TEST_F(TouchDispatchTest, DelegateAddedBackDuringDispatchStartsAfresh) {
  TargetedRecorder& a = targeted("A", 0, false);
  TargetedRecorder& b = targeted("B", 1, false);
  a.reaction = [&](TouchPhase phase, Touch*) {
    if (phase != TouchPhase::Moved) return;
    dispatcher->removeDelegate(&b);
    dispatcher->addTargetedDelegate(&b, 1, false);
  };
  sendGesture(touchesWithIds({1}));
  // B claimed touch 1, but its removal during A's moved drops that claim. The new registration
  // misses the rest of this moved, and ended skips it because the touch has no claim there.
  EXPECT_EQ(calls, (Calls{"A began 1", "B began 1", "A moved 1", "A ended 1"}));
}

// A delegate may go away in its own callback once it has removed itself.
TEST_F(TouchDispatchTest, DelegateMayDestroyItselfInItsCallback) {
  auto owned = std::make_unique<TargetedRecorder>("Gone", calls);
  TargetedRecorder* gone = owned.get();
  dispatcher->addTargetedDelegate(gone, 0, true);
  targeted("After", 1, false);
  gone->reaction = [&](TouchPhase phase, Touch*) {
    if (phase != TouchPhase::Moved) return;
    dispatcher->removeDelegate(gone);
    // Resetting frees the recorder and with it this running closure and its captures, so it has to
    // be the last statement. The recorder's record() likewise touches no member after the
    // reaction.
    owned.reset();
  };
  sendGesture(touchesWithIds({1}));
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(calls, (Calls{"Gone began 1", "Gone moved 1"}));
}

TEST_F(TouchDispatchTest, CancelledClaimerMayRemoveItself) {
  TargetedRecorder& scroll = targeted("Scroll", -129, false);
  TargetedRecorder& button = targeted("Button", -128, true);
  scroll.reaction = [&](TouchPhase phase, Touch* touch) {
    if (phase == TouchPhase::Moved) dispatcher->claimTouch(touch, &scroll);
  };
  button.reaction = [&](TouchPhase phase, Touch*) {
    if (phase == TouchPhase::Cancelled) dispatcher->removeDelegate(&button);
  };
  sendGesture(touchesWithIds({1}));
  // Scroll's claim cancels Button in the middle of the moved dispatch, so Button removes itself
  // two callbacks deep and gets no moved. Scroll keeps its claim and receives ended.
  EXPECT_EQ(calls, (Calls{"Scroll began 1", "Button began 1", "Scroll moved 1",
                          "Button cancelled 1", "Scroll ended 1"}));
}

}  // namespace
}  // namespace roost
