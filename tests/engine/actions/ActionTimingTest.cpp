/*
 * Measures at which frame actions end and callbacks fire, with steps of 1/60 s. The tests cover
 * single actions, then sequences, repeats and spawns, whose parts must share out each step's time
 * without losing any. Most count whole frames through the recorder, which notes the number of the
 * frame in progress; one hands the manager a single long step instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/actions/Actions.h"

namespace roost {
namespace {

using ActionTimingTest = testing::ActionTest;

TEST_F(ActionTimingTest, EachActionIsDoneAtTheStepThatReachesItsDuration) {
  struct Case {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    // Counted by stepping first and looking afterwards, so even an action with no duration takes
    // 1.
    int frames;  // at 1/60 s per step
  };
  // Composite durations add up in a sequence, multiply in a repeat and take the maximum in a
  // spawn. The repeated sequence lasts 4 x (0.1 + 0.15) = 1 s, which is 60 frames. Easing bends
  // the progress but leaves the duration as it is.
  const Case cases[] = {
      {"delay of 1 s", [] { return DelayTime::create(1); }, 60},
      {"sequence of 0.1 s and 0.3 s",
       [] {
         return Sequence::create({DelayTime::create(0.1f), DelayTime::create(0.3f)});
       },
       24},
      {"repeat 3 x 0.25 s", [] { return Repeat::create(DelayTime::create(0.25f), 3); }, 45},
      {"spawn lasts its longest part",
       [] {
         return Spawn::create(
             {DelayTime::create(0.1f), DelayTime::create(0.5f), DelayTime::create(0.2f)});
       },
       30},
      {"repeat of a sequence",
       [] {
         return Repeat::create(
             Sequence::create({DelayTime::create(0.1f), DelayTime::create(0.15f)}), 4);
       },
       60},
      {"eased sequence",
       [] {
         return EaseSineInOut::create(
             Sequence::create({MoveBy::create(0.2f, {1, 0}), MoveBy::create(0.3f, {1, 0})}));
       },
       30},
      {"zero-duration interval action",
       [] {
         return MoveBy::create(0, {5, 5});
       },
       1},
      {"sequence of instants only",
       [] {
         return Sequence::create({Show::create(), Hide::create()});
       },
       1},
      {"repeat zero times", [] { return Repeat::create(DelayTime::create(1), 0); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(framesToFinish(runningNode(), c.make()), c.frames);
  }
}

TEST_F(ActionTimingTest, SequencePartsSwitchAndInstantsFireAtTheirMoment) {
  Node* node = runningNode();
  std::vector<int> fired;
  node->runAction(
      Sequence::create({recordFrame(&fired), MoveBy::create(0.1f, {10, 0}), recordFrame(&fired),
                        MoveBy::create(0.3f, {0, 30}), recordFrame(&fired)}));
  frames.step(6);
  EXPECT_FLOAT_EQ(node->getPosition().x, 10) << "the first move has ended exactly";
  EXPECT_FLOAT_EQ(node->getPosition().y, 0);
  frames.step(18);
  // The leading callback fires in the first step; the others fire in the very frame that ends the
  // move before them, at 0.1 s and 0.4 s.
  EXPECT_EQ(fired, (std::vector<int>{1, 6, 24}));
  EXPECT_EQ(node->getPosition(), Vec2(10, 30));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ALongFrameRunsEveryPartItPassesOverInOrder) {
  Node* node = runningNode();
  std::vector<int> fired;
  node->runAction(
      Sequence::create({MoveBy::create(0.1f, {10, 0}), recordFrame(&fired),
                        MoveBy::create(0.1f, {10, 0}), recordFrame(&fired), DelayTime::create(1)}));
  // Calls the manager directly, so the frame counter stands still and only the number of recorded
  // entries means something. The step of 0.5 s passes both moves and both callbacks, which end by
  // 0.2 s, and stops inside the final delay.
  ActionManager::current().update(0.5f);
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_FLOAT_EQ(node->getPosition().x, 20);
  node->stopAllActions();
}

TEST_F(ActionTimingTest, RepeatIterationsCarryTheirOverrunAndDoNotDrift) {
  // 0.11 s is 6.6 frames: each iteration ends on the first frame at or after
  // k * 0.11 s. Restarting each iteration from zero would give multiples of 7.
  const std::vector<int> expected = {7, 14, 20, 27, 33, 40, 47, 53, 60, 66};
  {
    // This block compares raw frame numbers, which works only while it is the first to step the
    // clock; the block below has to subtract its starting frame.
    std::vector<int> fired;
    Node* node = runningNode();
    node->runAction(
        Repeat::create(Sequence::create({MoveBy::create(0.11f, {1, 0}), recordFrame(&fired)}), 10));
    // Ten iterations last 1.1 s, or 66 frames. The third is due at 19.8 frames and so lands on
    // frame 20, where a restart from zero would give 21.
    frames.step(70);
    EXPECT_EQ(fired, expected) << "repeat";
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);
  }
  {
    std::vector<int> fired;
    Node* node = runningNode();
    const int start = frames.frames();
    node->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.11f), recordFrame(&fired)})));
    frames.step(66);
    // The clock already stands at 70 here, left there by the first block.
    for (int& frame : fired) frame -= start;
    EXPECT_EQ(fired, expected) << "repeat for ever";
    node->stopAllActions();
  }
}

TEST_F(ActionTimingTest, RepeatOfQuarterSecondsEndsAtThreeQuartersWithIterationsOnTheQuarter) {
  Node* node = runningNode();
  std::vector<int> fired;
  node->runAction(
      Repeat::create(Sequence::create({MoveBy::create(0.25f, {10, 0}), recordFrame(&fired)}), 3));
  // One frame short of 3 x 15. The next step must end both the last iteration and the repeat, with
  // no extra frame between them.
  frames.step(44);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  frames.step(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(fired, (std::vector<int>{15, 30, 45}));
  EXPECT_FLOAT_EQ(node->getPosition().x, 30);
}

TEST_F(ActionTimingTest, RepeatForeverCyclesExactlyOverManyCycles) {
  Node* node = runningNode();
  std::vector<int> fired;
  node->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.7f), DelayTime::create(0.3f), recordFrame(&fired)})));
  // A cycle of 0.7 + 0.3 s is 60 frames, so the hundredth callback is due on the very last one.
  // Any rounding error carried from cycle to cycle would push it out of the run or move it off
  // frame 6000.
  frames.step(60 * 100);
  ASSERT_EQ(fired.size(), 100u);
  EXPECT_EQ(fired.back(), 6000);
  node->stopAllActions();
}

TEST_F(ActionTimingTest, SpawnEndsEachPartAtItsOwnTimeAndRunsInstantsOnce) {
  Node* node = runningNode();
  std::vector<int> fired;
  node->runAction(Spawn::create(
      {MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.5f, {0, 50}), recordFrame(&fired)}));
  frames.step(6);
  EXPECT_FLOAT_EQ(node->getPosition().x, 10);
  // The longer move is 6 frames into its 30, a fifth of the way to 50.
  EXPECT_NEAR(node->getPosition().y, 10, 1e-4f);
  frames.step(24);
  EXPECT_EQ(node->getPosition(), Vec2(10, 50));
  // The spawn goes on for 29 frames after the callback, which must not fire again in them.
  EXPECT_EQ(fired, std::vector<int>{1});
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, CompositesOfNothingAreRefusedWithALogLine) {
  EXPECT_EQ(Sequence::create({}), nullptr);
  EXPECT_EQ(Spawn::create({DelayTime::create(1), nullptr}), nullptr);
  EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
  EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
  // Four refusals, one line each; a single null among valid parts is enough to refuse the whole
  // spawn.
  EXPECT_EQ(reports.logLines().size(), 4u);
}

}  // namespace
}  // namespace roost
