/*
 * Pins down how touches travel from the dispatcher to targeted and standard delegates. Began is
 * offered to targeted handlers in ascending priority, a claim decides who gets the later phases of
 * a touch, and a swallowing claimer hides the touch from those behind it. Standard handlers then
 * receive what is left as one set. The remaining tests cover taking a touch over from other
 * claimers, registration rules, priority changes and disabling.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TouchRecorders.h"

namespace roost {
namespace {

using testing::TargetedRecorder;
using testing::TouchDispatchTest;
using Calls = std::vector<std::string>;

// One targeted handler of a case: `claims` is what its touchBegan answers, and `swallows` matters
// only when that answer is true.
struct HandlerSetup {
  const char* name;
  int priority;
  bool swallows;
  bool claims;
};

struct OrderCase {
  const char* title;
  std::vector<HandlerSetup> handlers;  // registered in this order, then a standard "S" at 0
  Calls expected;                      // one touch through began, moved and ended
};

// GoogleTest finds this overload by argument-dependent lookup and prints the title for a failing
// case instead of the bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* out) {
  *out << c.title;
}

// WithParamInterface adds only GetParam(). The test base already comes through TouchDispatchTest,
// so deriving from TestWithParam would bring in a second one.
class TargetedOrderTest : public TouchDispatchTest,
                          public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TargetedOrderTest, DeliversInPriorityOrderToClaimersUntilOneSwallows) {
  for (const HandlerSetup& setup : GetParam().handlers) {
    // Captured by value below, because the recorder keeps the function after this loop iteration
    // has ended.
    const bool claims = setup.claims;
    targeted(setup.name, setup.priority, setup.swallows).claims = [claims](Touch*) {
      return claims;
    };
  }
  // Standard handlers come after the targeted ones whatever the numbers say: in the first case C
  // at 5 is still served before S at 0.
  standard("S", 0);
  sendGesture(touchesWithIds({1}));
  EXPECT_EQ(calls, GetParam().expected);
}

// In these cases a lower number goes first and equal numbers keep registration order, so A 1, B 1,
// C 0 gives C, A, B. When A shares a touch and B behind it swallows, both get the later phases and
// S gets nothing. A handler that refuses hears no more of the touch after began, even if it is
// registered as swallowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetedOrderTest,
    ::testing::Values(
        OrderCase{"LowerPriorityFirst",
                  {{"A", 0, false, true}, {"B", -5, false, true}, {"C", 5, false, true}},
                  {"B began 1", "A began 1", "C began 1", "S began 1", "B moved 1", "A moved 1",
                   "C moved 1", "S moved 1", "B ended 1", "A ended 1", "C ended 1", "S ended 1"}},
        OrderCase{"EqualPrioritiesInRegistrationOrder",
                  {{"A", 1, false, true}, {"B", 1, false, true}, {"C", 0, false, true}},
                  {"C began 1", "A began 1", "B began 1", "S began 1", "C moved 1", "A moved 1",
                   "B moved 1", "S moved 1", "C ended 1", "A ended 1", "B ended 1", "S ended 1"}},
        OrderCase{"SwallowingClaimerHidesTheTouchFromLaterAndStandardHandlers",
                  {{"A", -1, true, true}, {"B", 0, false, true}},
                  {"A began 1", "A moved 1", "A ended 1"}},
        OrderCase{"SwallowingHandlerThatRefusesPassesTheTouchOn",
                  {{"A", -1, true, false}, {"B", 0, false, true}},
                  {"A began 1 refused", "B began 1", "S began 1", "B moved 1", "S moved 1",
                   "B ended 1", "S ended 1"}},
        OrderCase{"NonSwallowingClaimerSharesTheTouch",
                  {{"A", -1, false, true}, {"B", 0, true, true}},
                  {"A began 1", "B began 1", "A moved 1", "B moved 1", "A ended 1", "B ended 1"}},
        OrderCase{"NoClaimerLeavesTheTouchToStandardHandlers",
                  {{"A", -1, true, false}},
                  {"A began 1 refused", "S began 1", "S moved 1", "S ended 1"}}),
    [](const auto& tested) { return std::string(tested.param.title); });

TEST_F(TouchDispatchTest, ClaimedTouchIsForgottenAfterItEnds) {
  TargetedRecorder& a = targeted("A", 0, false);
  Set* touches = touchesWithIds({1});
  dispatcher->touchesBegan(touches);
  EXPECT_EQ(dispatcher->findTargetedHandler(&a)->getClaimedTouches()->count(), 1u);
  dispatcher->touchesEnded(touches);
  EXPECT_EQ(dispatcher->findTargetedHandler(&a)->getClaimedTouches()->count(), 0u);
  calls.clear();
  // A is still registered, but moved and cancelled go by claims, and the claim on this touch went
  // with ended.
  dispatcher->touchesMoved(touches);
  dispatcher->touchesCancelled(touches);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TouchDispatchTest, CancelledTouchReachesItsClaimerAndIsForgotten) {
  TargetedRecorder& a = targeted("A", 0, false);
  Set* touches = touchesWithIds({1});
  dispatcher->touchesBegan(touches);
  dispatcher->touchesCancelled(touches);
  // Cancelled closes the touch just as ended does, so a late ended for it reaches nobody.
  dispatcher->touchesEnded(touches);
  EXPECT_EQ(calls, (Calls{"A began 1", "A cancelled 1"}));
  EXPECT_EQ(dispatcher->findTargetedHandler(&a)->getClaimedTouches()->count(), 0u);
}

TEST_F(TouchDispatchTest, TwoFingersAreClaimedIndependently) {
  TargetedRecorder& odd = targeted("Odd", -1, true);
  // Odd refuses touch 2, which lets it pass to Any in spite of Odd swallowing what it claims.
  odd.claims = [](Touch* touch) { return touch->getId() % 2 == 1; };
  targeted("Any", 0, true);
  standard("S", 0);
  sendGesture(touchesWithIds({1, 2}));
  // One moved call carries both touches and is split by claim: 1 goes to Odd, 2 to Any. Both
  // touches are swallowed, so S is not called at all, not even with an empty set.
  EXPECT_EQ(calls, (Calls{"Odd began 1", "Odd began 2 refused", "Any began 2", "Odd moved 1",
                          "Any moved 2", "Odd ended 1", "Any ended 2"}));
}

TEST_F(TouchDispatchTest, StandardHandlersShareTheUnswallowedTouchesInPriorityOrder) {
  TargetedRecorder& first = targeted("T", -1, true);
  first.claims = [](Touch* touch) { return touch->getId() == 2; };
  standard("Late", 5);
  standard("Early", -5);
  dispatcher->touchesBegan(touchesWithIds({1, 2, 3}));
  // T takes touch 2 out, and each standard handler gets one call with the remaining 1 and 3, Early
  // at -5 before Late at 5.
  EXPECT_EQ(calls, (Calls{"T began 1 refused", "T began 2", "T began 3 refused", "Early began 1 3",
                          "Late began 1 3"}));
}

// The scroll-layer pattern: a non-swallowing handler in front of a menu lets the
// menu take the touch, then takes it away once it recognises a swipe.
TEST_F(TouchDispatchTest, ClaimingATouchCancelsItForItsOtherClaimers) {
  // One below the menu's priority puts Scroll in front. Behind it, the swallowing menu would take
  // the touch and Scroll would not see it begin.
  TargetedRecorder& scroll = targeted("Scroll", kMenuTouchPriority - 1, false);
  targeted("Menu", kMenuTouchPriority, true);
  bool claimed = false;
  scroll.reaction = [&](TouchPhase phase, Touch* touch) {
    // The flag limits the claim to the first moved, since this reaction runs again on the second
    // one.
    if (phase == TouchPhase::Moved && !claimed) claimed = dispatcher->claimTouch(touch, &scroll);
  };
  Set* touches = touchesWithIds({1});
  dispatcher->touchesBegan(touches);
  dispatcher->touchesMoved(touches);
  dispatcher->touchesMoved(touches);
  dispatcher->touchesEnded(touches);
  EXPECT_TRUE(claimed);
  // The claim is made inside Scroll's own moved, before the menu's turn. The menu therefore gets
  // cancelled in place of the first moved and is left out of the phases after it.
  EXPECT_EQ(calls, (Calls{"Scroll began 1", "Menu began 1", "Scroll moved 1", "Menu cancelled 1",
                          "Scroll moved 1", "Scroll ended 1"}));
}

TEST_F(TouchDispatchTest, ClaimingAddsTheTouchToTheClaimersOwnHandler) {
  TargetedRecorder& late = targeted("Late", 0, false);
  late.claims = [](Touch*) { return false; };
  targeted("Holder", -1, false);
  Set* touches = touchesWithIds({1});
  dispatcher->touchesBegan(touches);
  auto* touch = static_cast<Touch*>(touches->anyObject());
  // Here the claim is made between dispatches and for a delegate that refused the touch in began.
  // It overrides that refusal and takes the touch from Holder.
  EXPECT_TRUE(dispatcher->claimTouch(touch, &late));
  EXPECT_TRUE(dispatcher->findTargetedHandler(&late)->getClaimedTouches()->containsObject(touch));
  calls.clear();
  dispatcher->touchesEnded(touches);
  // Only Late is told of the end, since Holder lost its claim when Late took the touch.
  EXPECT_EQ(calls, (Calls{"Late ended 1"}));
}

TEST_F(TouchDispatchTest, ClaimingForAnUnregisteredDelegateAnswersFalse) {
  testing::TargetedRecorder stranger("Stranger", calls);
  EXPECT_FALSE(dispatcher->claimTouch(Touch::create(1, Vec2()), &stranger));
  // A null touch gives the same false answer.
  EXPECT_FALSE(dispatcher->claimTouch(nullptr, &stranger));
}

TEST_F(TouchDispatchTest, RegistrationRefusesNullAndDuplicateDelegates) {
  TargetedRecorder& a = targeted("A", 0, false);
  EXPECT_FALSE(dispatcher->addTargetedDelegate(&a, 3, true));
  EXPECT_FALSE(dispatcher->addTargetedDelegate(nullptr, 0, false));
  EXPECT_FALSE(dispatcher->addStandardDelegate(nullptr, 0));
  EXPECT_EQ(dispatcher->getTargetedHandlers().size(), 1u);
  // The refused second call asked for priority 3 and swallowing; the first registration keeps its
  // 0.
  EXPECT_EQ(dispatcher->findHandler(&a)->getPriority(), 0);
  EXPECT_TRUE(
      reports.logged("TouchDispatcher::addTargetedDelegate: delegate is already registered"));
}

// A layer implements both interfaces and registers with one of them.
TEST_F(TouchDispatchTest, DelegateOfBothKindsIsOneRegistration) {
  struct BothKinds : TargetedTouchDelegate, StandardTouchDelegate {
    bool touchBegan(Touch*) override { return true; }
  } layer;
  EXPECT_TRUE(dispatcher->addStandardDelegate(&layer, 0));
  // Duplicates are looked for across both kinds, so a delegate registered as standard is refused
  // as targeted.
  EXPECT_FALSE(dispatcher->addTargetedDelegate(&layer, 0, false));
  EXPECT_EQ(dispatcher->findTargetedHandler(&layer), nullptr);
  dispatcher->removeDelegate(&layer);
  EXPECT_EQ(dispatcher->findHandler(&layer), nullptr);
  // Once removed, the delegate is free to register as the other kind.
  EXPECT_TRUE(dispatcher->addTargetedDelegate(&layer, 0, false));
}

TEST_F(TouchDispatchTest, SetPriorityReordersAndKeepsRegistrationOrderAmongEquals) {
  TargetedRecorder& a = targeted("A", 0, false);
  targeted("B", 1, false);
  targeted("C", 1, false);
  dispatcher->setPriority(1, &a);
  dispatcher->touchesBegan(touchesWithIds({1}));
  // A joins B and C at priority 1 and still goes first, because ties follow the order of
  // registration and not the time of the priority change.
  EXPECT_EQ(calls, (Calls{"A began 1", "B began 1", "C began 1"}));
  dispatcher->setPriority(2, &a);
  calls.clear();
  dispatcher->touchesBegan(touchesWithIds({2}));
  // At 2, A falls behind both handlers at 1, which keep their order between themselves.
  EXPECT_EQ(calls, (Calls{"B began 2", "C began 2", "A began 2"}));
}

TEST_F(TouchDispatchTest, DisabledDispatcherDeliversNothing) {
  targeted("A", 0, false);
  standard("S", 0);
  dispatcher->setEnabled(false);
  sendGesture(touchesWithIds({1}));
  EXPECT_TRUE(calls.empty());
  dispatcher->setEnabled(true);
  // Delivery resumes with the registrations made before the dispatcher was disabled.
  dispatcher->touchesBegan(touchesWithIds({2}));
  EXPECT_EQ(calls, (Calls{"A began 2", "S began 2"}));
}

TEST_F(TouchDispatchTest, CurrentDispatcherIsOneInstance) {
  EXPECT_EQ(&TouchDispatcher::current(), &TouchDispatcher::current());
  // The fixture's dispatcher is separate from the shared one, so registrations made in these tests
  // do not reach it.
  EXPECT_NE(&TouchDispatcher::current(), dispatcher.get());
}

}  // namespace
}  // namespace roost
