#pragma once

#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/scheduler/Scheduler.h"
#include "support/EngineFixture.h"

namespace roost::testing {

constexpr float kFrameTime = 1.0f / 60;

// Drives the process-wide action manager and scheduler by fixed frames, in the
// order the director runs them each frame: actions first, then timers.
class FrameStepper {
 public:
  explicit FrameStepper(float frameTime = kFrameTime) : frameTime_(frameTime) {}

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ActionManager::current().update(frameTime_);
      Scheduler::current().update(frameTime_);
      ++frames_;
    }
  }
  // Frames stepped so far.
  int frames() const { return frames_; }

 private:
  float frameTime_;
  int frames_ = 0;
};

// Fixture for tests of nodes, actions and timers: besides the object leak check
// it checks that the test left nothing in the process-wide action manager and
// scheduler, and clears them so that one failure does not spill into other tests.
class FrameTest : public EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    EXPECT_EQ(ActionManager::current().targetCount(), 0u) << "actions or pause marks left behind";
    EXPECT_EQ(Scheduler::current().targetCount(), 0u) << "timers or pause marks left behind";
    ActionManager::current().removeAllActions();
    Scheduler::current().unscheduleAll();
  }

  FrameStepper frames;
};

}  // namespace roost::testing
