/*
 * Drives a scheduler by hand, frame by frame, and checks when timers and per-frame updates are
 * called and with how much time. The fixture numbers the frames, and its recorder writes that
 * number at each fire, so an expected result is a list of frames. At 60 frames a second an
 * interval of 0.25 s means every 15th frame. Tests that leave timers running unschedule them at
 * the end, since the callbacks point at the test's local variables.
 */
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

constexpr float kFrame = 1.0f / 60;

// A plain target that records its per-frame updates.
class Probe : public Object {
 public:
  // Without a journal the probe only counts its updates; with one, several probes can share it to
  // show their order.
  explicit Probe(std::vector<std::string>* journal = nullptr, std::string name = "")
      : journal_(journal), name_(std::move(name)) {}
  void update(float dt) override {
    ++updates;
    lastDt = dt;
    if (journal_) journal_->push_back(name_);
  }
  int updates = 0;
  float lastDt = 0;

 private:
  std::vector<std::string>* journal_;
  std::string name_;
};

// A scheduler of the test's own and a recorder of fires by frame number. The
// targets live on the stack for the whole test, so the object count check is off.
class SchedulerTest : public testing::EngineTest {
 protected:
  // Set in the constructor, so it already holds when the base fixture's SetUp runs.
  SchedulerTest() { checkObjectLeaks = false; }

  void stepFrames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) {
      // Counted before the update, so a callback sees the number of the frame it runs in, and the
      // first frame is 1.
      ++frame;
      scheduler.update(dt);
    }
  }
  // The callback keeps the pointers it is given, so both vectors must live as long as the timer.
  // Elapsed times are recorded only if asked for.
  Scheduler::Callback recorder(std::vector<int>* frames, std::vector<float>* elapsed = nullptr) {
    return [this, frames, elapsed](float dt) {
      frames->push_back(frame);
      if (elapsed) elapsed->push_back(dt);
    };
  }

  Scheduler scheduler;
  Probe target;
  int frame = 0;
};

TEST_F(SchedulerTest, IntervalTimerFiresOnTheFrameThatReachesEachIntervalWithoutDrift) {
  std::vector<int> fired;
  std::vector<float> elapsed;
  scheduler.schedule(&target, "tick", recorder(&fired, &elapsed), 1.0f, false);
  // Thirty seconds in 1800 steps. A float cannot hold 1/60 exactly, so rounding errors add up over
  // such a run and could move a fire to a neighbouring frame; the fires must still fall on 60, 120
  // and so on up to 1800.
  stepFrames(60 * 30);
  ASSERT_EQ(fired.size(), 30u);
  for (size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i], 60 * static_cast<int>(i + 1));
  for (float dt : elapsed) EXPECT_NEAR(dt, 1.0f, 1e-4f) << "each call gets the time since the last";
  scheduler.unscheduleAllForTarget(&target);
}

TEST_F(SchedulerTest, RepeatAndDelayFollowTheirDocumentedCounts) {
  struct Case {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> expected;  // frames of the fires within 100 frames
  };
  // The repeat count comes on top of the first fire, so 2 gives three fires. A delay takes the
  // place of the first interval: with 0.5 s and then 0.25 s the fires fall on frames 30 and 45,
  // not 45 and 60.
  const Case cases[] = {
      {"repeat 0 fires once", 0.25f, 0, 0, {15}},
      {"repeat 2 fires three times", 0.25f, 2, 0, {15, 30, 45}},
      {"a delay moves the first fire", 0.25f, 1, 0.5f, {30, 45}},
      {"interval 0 fires every frame", 0, 3, 0, {1, 2, 3, 4}},
      {"once after a delay", 0, 0, 0.1f, {6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Frames are numbered anew for each case, so the expected ones count from its own schedule
    // call.
    frame = 0;
    std::vector<int> fired;
    scheduler.schedule(&target, "t", recorder(&fired), c.interval, c.repeat, c.delay, false);
    stepFrames(100);
    EXPECT_EQ(fired, c.expected);
    EXPECT_FALSE(scheduler.isScheduled(&target, "t")) << "a finished timer unschedules itself";
  }
  // With its last timer finished, the target itself is dropped too.
  EXPECT_EQ(scheduler.targetCount(), 0u);
}

TEST_F(SchedulerTest, ALongFrameCatchesUpEveryMissedFireAndKeepsTheTotalTime) {
  std::vector<int> fired;
  std::vector<float> elapsed;
  scheduler.schedule(&target, "tick", recorder(&fired, &elapsed), 1.0f, false);
  // A frame of 2.5 s passes the marks at 1 s and 2 s, so the timer fires twice in it, with 1.0 and
  // then the remaining 1.5. The next 0.5 s reaches the 3 s mark and is passed on as 0.5. The three
  // add up to the 3 s that went by.
  stepFrames(1, 2.5f);
  stepFrames(1, 0.5f);
  EXPECT_EQ(fired, (std::vector<int>{1, 1, 2}));
  ASSERT_EQ(elapsed.size(), 3u);
  EXPECT_FLOAT_EQ(elapsed[0], 1.0f);
  EXPECT_FLOAT_EQ(elapsed[1], 1.5f) << "the last call of a long frame takes the rest";
  EXPECT_FLOAT_EQ(elapsed[2], 0.5f);
  scheduler.unscheduleAllForTarget(&target);
}

TEST_F(SchedulerTest, APausedTargetStandsStillAndResumesWhereItStopped) {
  std::vector<int> fired;
  scheduler.schedule(&target, "tick", recorder(&fired), 1.0f, false);
  scheduler.scheduleUpdate(&target, 0, false);
  stepFrames(30);
  scheduler.pauseTarget(&target);
  EXPECT_TRUE(scheduler.isTargetPaused(&target));
  stepFrames(100);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(target.updates, 30);
  scheduler.resumeTarget(&target);
  stepFrames(30);
  // The timer needs 60 running frames: 30 before the pause and 30 after it. The 100 paused frames
  // between them put the fire on frame 160.
  EXPECT_EQ(fired, std::vector<int>{160}) << "the 30 frames before the pause still count";
  EXPECT_EQ(target.updates, 60);
  scheduler.unscheduleAllForTarget(&target);
}

TEST_F(SchedulerTest, PauseMarkOutlivesTheTimersAndTheFlagOnlyAppliesToANewTarget) {
  // Nothing is scheduled for the target yet, so the pause has to be remembered without any timer
  // to hold it.
  scheduler.pauseTarget(&target);
  std::vector<int> fired;
  scheduler.schedule(&target, "t", recorder(&fired), 0, false);
  stepFrames(3);
  EXPECT_TRUE(fired.empty()) << "the target's pause mark wins over the flag";
  scheduler.resumeTarget(&target);
  stepFrames(1);
  // Frames 1 to 3 passed while paused; frame 4 is the first after the resume.
  EXPECT_EQ(fired, std::vector<int>{4});
  scheduler.unscheduleAllForTarget(&target);

  Probe other;
  // No pause mark exists for this target, so here the flag decides.
  scheduler.scheduleUpdate(&other, 0, true);
  stepFrames(2);
  EXPECT_EQ(other.updates, 0) << "a new target takes the flag";
  EXPECT_TRUE(scheduler.isTargetPaused(&other));
  scheduler.unscheduleAllForTarget(&other);
  EXPECT_EQ(scheduler.targetCount(), 0u);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesTheirTargetAndOthers) {
  Probe other;
  std::vector<int> selfFires, siblingFires, otherFires;
  scheduler.schedule(
      &target, "self",
      [&](float) {
        selfFires.push_back(frame);
        // The timer removes itself while its own callback is running, and the others of the same
        // frame must still get their turn.
        scheduler.unschedule(&target, "self");
      },
      0, false);
  scheduler.schedule(
      &target, "all",
      [&](float) {
        // In frame 2 this runs before "sibling", which was scheduled later. It removes both that
        // timer and itself, so "sibling" has fired in frame 1 only.
        if (frame == 2) scheduler.unscheduleAllForTarget(&target);
      },
      0, false);
  scheduler.schedule(&target, "sibling", recorder(&siblingFires), 0, false);
  scheduler.schedule(
      &other, "other",
      [&](float) {
        otherFires.push_back(frame);
        // Scheduled from a callback: starts in the next frame.
        scheduler.schedule(&other, "late", recorder(&otherFires), 0, 0, 0, false);
      },
      0, 0, 0, false);
  stepFrames(4);
  EXPECT_EQ(selfFires, std::vector<int>{1});
  EXPECT_EQ(siblingFires, std::vector<int>{1}) << "frame 2 removed it before its turn";
  EXPECT_EQ(otherFires, (std::vector<int>{1, 2}));
  EXPECT_EQ(scheduler.targetCount(), 0u);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesTheTimerAndRestartsIt) {
  std::vector<int> first, second;
  scheduler.schedule(&target, "t", recorder(&first), 0.5f, false);
  stepFrames(20);
  // The 20 frames already waited are lost with the old timer. The new one needs its full 30 frames
  // from here, so it fires on frame 50 and not on 30.
  scheduler.schedule(&target, "t", recorder(&second), 0.5f, false);
  stepFrames(40);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<int>{50});
  scheduler.unschedule(&target, "t");
  EXPECT_EQ(scheduler.targetCount(), 0u);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderBeforeTimers) {
  std::vector<std::string> journal;
  Probe late(&journal, "late"), early(&journal, "early"), firstZero(&journal, "zero-1"),
      secondZero(&journal, "zero-2");
  // Scheduled before any of the updates, and still the last to run in the frame.
  scheduler.schedule(
      &target, "timer", [&](float) { journal.push_back("timer"); }, 0, false);
  scheduler.scheduleUpdate(&late, 5, false);
  scheduler.scheduleUpdate(&firstZero, 0, false);
  scheduler.scheduleUpdate(&early, -5, false);
  scheduler.scheduleUpdate(&secondZero, 0, false);
  stepFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"early", "zero-1", "zero-2", "late", "timer"}));
  EXPECT_FLOAT_EQ(early.lastDt, kFrame);
  // The probes above live on this test's stack, so nothing may stay scheduled for them.
  scheduler.unscheduleAll();
  EXPECT_EQ(scheduler.targetCount(), 0u);
}

TEST_F(SchedulerTest, BadArgumentsAreLoggedAndDoNoHarm) {
  scheduler.schedule(
      nullptr, "t", [](float) {}, 1, false);
  scheduler.schedule(&target, "t", Scheduler::Callback(), 1, false);
  EXPECT_EQ(scheduler.targetCount(), 0u);
  std::vector<int> fired;
  // Interval and delay are both negative, yet the call logs one line; with the null target and the
  // empty callback that makes the three lines counted below.
  scheduler.schedule(&target, "t", recorder(&fired), -1, 0, -1, false);
  stepFrames(1);
  EXPECT_EQ(fired, std::vector<int>{1}) << "negative times are taken as 0";
  EXPECT_EQ(reports.logLines().size(), 3u);
}

}  // namespace
}  // namespace roost
