/*
 * Checks how a clock turns the times a host passes in into step lengths. A step is the time since
 * the last one, never negative and cut to a longest step, unless a longer wait was allowed
 * beforehand. The table runs one fixed sequence of first step, allowance, perhaps input, second
 * step; the tests after it cover what a step or a restart does to the allowance.
 */
#include "engine/host/StepClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "support/CaseName.h"

namespace roost {
namespace {

struct StepCase {
  const char* name;
  // 0 allows no wait beyond the usual longest step; infinity sets no limit, so 30 s count in full.
  double allowedWait;  // what the director said after the first step
  bool input;          // input arrived before the second
  double elapsed;      // between the two steps
  double expected;
};

void PrintTo(const StepCase& c, std::ostream* out) {
  *out << c.name << ": wait " << c.allowedWait << (c.input ? " with input" : "") << ", "
       << c.elapsed << " s elapsed";
}

class StepClockTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepClockTest, TheSecondStepAdvancesByTheTimeBetween) {
  const StepCase& c = GetParam();
  StepClock clock;
  EXPECT_EQ(clock.step(100), 0) << "the first step";
  clock.setAllowedWait(c.allowedWait);
  // Must follow the allowance, since it takes it back: 0.75 s would fit within 1.5 s, but after
  // input it is cut to the longest step.
  if (c.input) clock.inputArrived();
  // Times in powers of two, exact in binary: the steps compare exactly.
  EXPECT_EQ(clock.step(100 + c.elapsed), c.expected);
}

constexpr double kForever = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Waits, StepClockTest,
    ::testing::Values(StepCase{"OneFrame", 0, false, 1.0 / 64, 1.0 / 64},
                      StepCase{"AStallIsCut", 0, false, 0.5, StepClock::kLongestStep},
                      StepCase{"ClockGoneBack", 0, false, -1, 0},
                      StepCase{"AWaitForATimerIsOneStep", 1.5, false, 1.5, 1.5},
                      StepCase{"AWaitOverrunIsCutToWhatWasSaid", 1.5, false, 2.5, 1.5},
                      StepCase{"NothingScheduled", kForever, false, 30, 30},
                      StepCase{"InputDuringTheWait", 1.5, true, 0.75, StepClock::kLongestStep},
                      StepCase{"InputWithinAFrame", 1.5, true, 0.0625, 0.0625}),
    roost::testing::CaseName());

TEST(StepClockRulesTest, TheAllowanceHoldsForOneStepOnly) {
  StepClock clock;
  clock.step(0);
  clock.setAllowedWait(2);
  EXPECT_EQ(clock.step(2), 2);
  // Again 2 s apart, but the step before used up the allowance.
  EXPECT_DOUBLE_EQ(clock.step(4), StepClock::kLongestStep) << "frames came on, no wait was said";
}

TEST(StepClockRulesTest, ARestartCountsNoTimeAway) {
  StepClock clock;
  clock.step(0);
  clock.setAllowedWait(kForever);
  clock.restart();
  // The restart drops both the last time and the endless allowance, which would have let 60 s
  // through.
  EXPECT_EQ(clock.step(60), 0);
  EXPECT_EQ(clock.step(60.03125), 0.03125);
}

}  // namespace
}  // namespace roost
