// Frames are drawn only when something that may change the picture happened;
// a still screen draws nothing and tells the host it may sleep.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/host/HeadlessHost.h"
#include "engine/node/Node.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr int kSecond = 60;  // frames of 1/60 s

// A scene with one node, on screen and counted: every frame the director
// draws goes through the hook, which counts it.
class IdleFramesTest : public testing::EngineTest {
 protected:
  // Ends with the scene's first frame already drawn and the count back at 0, so that a test starts
  // from a still screen and sees only the frames it causes itself. The hook goes in before the
  // host advances, or that first frame would pass uncounted and the assertion would fail.
  void SetUp() override {
    scene = Scene::create();
    node = Node::create();
    scene->addChild(node);
    director->runWithScene(scene);
    director->setDrawHook([this](Node*) { ++drawn; });
    host.advanceFrames(1);
    ASSERT_EQ(drawn, 1) << "the first frame is always drawn";
    drawn = 0;
  }
  // The hook captures this fixture, so it is taken off the director before the fixture goes; the
  // base class takes down its part last.
  void TearDown() override {
    director->setDrawHook(nullptr);
    director->purge();
    EngineTest::TearDown();
  }

  // Frames drawn over the next `frames` steps.
  int drawnOver(int frames) {
    // Counting starts anew with each call, so a test can call this several times in a row and
    // judge each answer by itself.
    drawn = 0;
    host.advanceFrames(frames);
    return drawn;
  }

  HeadlessHost host;
  Director* director = Director::current();
  Scene* scene = nullptr;
  Node* node = nullptr;
  int drawn = 0;
};

// What runs on the scene's node, how many of a second's frames that draws,
// and how long the director then says a host may wait.
struct MotionCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing and get what they
  // work on through the node.
  void (*start)(Node* node);
  int drawnInASecond;
  // In seconds, read after the counted second has run: infinity when nothing is due, 0 when the
  // very next frame has work.
  double untilNextStep;
};

void PrintTo(const MotionCase& motion, std::ostream* out) {
  *out << motion.name << ": " << motion.drawnInASecond << " frames drawn, next step in "
       << motion.untilNextStep << " s";
}

// Adds only the parameter interface: TestWithParam would bring in a second ::testing::Test base
// beside the fixture's.
class IdleMotionTest : public IdleFramesTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(IdleMotionTest, OnlyFramesInWhichSomethingRanAreDrawn) {
  GetParam().start(node);
  EXPECT_EQ(drawnOver(kSecond), GetParam().drawnInASecond);
  const double untilNext = GetParam().untilNextStep;
  // Infinity less infinity is not a number, so a tolerance on the difference can't serve here and
  // equality is asked for instead.
  if (untilNext == kForever) {
    EXPECT_EQ(director->secondsUntilNextStep(), kForever);
  } else {
    EXPECT_NEAR(director->secondsUntilNextStep(), untilNext, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Motion, IdleMotionTest,
    ::testing::Values(
        MotionCase{"Nothing", [](Node*) {}, 0, kForever},
        MotionCase{"EndlessMove",
                   [](Node* node) {
                     node->runAction(RepeatForever::create(MoveBy::create(0.5f, {10, 0})));
                   },
                   kSecond, 0},
        MotionCase{"PerFrameUpdate", [](Node* node) { node->scheduleUpdate(); }, kSecond, 0},
        // Fires at 0.5 s and 1 s; the next is half a second away.
        MotionCase{"TimerTwiceASecond",
                   [](Node* node) {
                     node->schedule(
                         "tick", [](float) {}, 0.5f);
                   },
                   2, 0.5},
        // Waiting for their delay, timers of no interval are not yet due every frame.
        MotionCase{"OnceAfterADelay",
                   [](Node* node) {
                     // One of the 2.5 s has passed when the wait is read, which leaves 1.5 s.
                     node->scheduleOnce(
                         "later", [](float) {}, 2.5f);
                   },
                   0, 1.5},
        MotionCase{"EveryFrameAfterADelay",
                   [](Node* node) {
                     // An interval of 0 means every frame once the delay is over, but the counted
                     // second ends 0.25 s before the 1.25 s do.
                     node->schedule(
                         "soon", [](float) {}, 0, Scheduler::kRepeatForever, 1.25f);
                   },
                   0, 0.25},
        MotionCase{"PausedNode",
                   [](Node* node) {
                     node->runAction(RepeatForever::create(MoveBy::create(0.5f, {10, 0})));
                     node->scheduleUpdate();
                     // Comes after both are set up: as the cases above show, either of them alone
                     // would draw all 60 frames.
                     node->pauseSchedulerAndActions();
                   },
                   0, kForever}),
    testing::CaseName());

TEST_F(IdleFramesTest, AMoveIsDrawnToItsLastStepAndThenNothingIs) {
  node->runAction(MoveBy::create(0.25f, {10, 0}));
  // 60 / 4 makes 15 frames for a move of 0.25 s. All 15 are drawn, the one that lands on x = 10
  // included, and none of the 60 after them.
  EXPECT_EQ(drawnOver(kSecond / 4), kSecond / 4);
  EXPECT_EQ(node->getPosition().x, 10);
  EXPECT_EQ(drawnOver(kSecond), 0);
  EXPECT_EQ(director->secondsUntilNextStep(), kForever);
}

TEST_F(IdleFramesTest, EachOutsideEventDrawsOneFrame) {
  // Each event is followed by a whole second of frames: one drawn out of 60 shows both that the
  // event was noticed and that the screen was still again before the next event.
  host.touchDown(1, {10, 10});
  EXPECT_EQ(drawnOver(kSecond), 1) << "a touch";
  host.touchUp(1, {10, 10});
  EXPECT_EQ(drawnOver(kSecond), 1) << "its end";
  host.pressBack();
  EXPECT_EQ(drawnOver(kSecond), 1) << "the back key";
  MainThreadQueue::current().post([] {});
  // The task is queued but has not run yet, and already the wait is 0: a host that sleeps by this
  // figure steps at once.
  EXPECT_EQ(director->secondsUntilNextStep(), 0);
  EXPECT_EQ(drawnOver(kSecond), 1) << "a posted task";
  director->getView().setFrameSize({400, 240});
  EXPECT_EQ(drawnOver(kSecond), 1) << "a new frame size";
  director->setNeedsRedraw();
  EXPECT_EQ(director->secondsUntilNextStep(), 0);
  EXPECT_EQ(drawnOver(kSecond), 1) << "asked for";
  // Adds 10 a frame where the fixture's hook adds 1, so a count of 10 means one frame, drawn
  // through the new hook.
  director->setDrawHook([this](Node*) { drawn += 10; });
  EXPECT_EQ(drawnOver(kSecond), 10) << "a new draw hook";
}

TEST_F(IdleFramesTest, ANewSceneIsDrawnAtOnce) {
  director->replaceScene(Scene::create());
  EXPECT_EQ(director->secondsUntilNextStep(), 0);
  EXPECT_EQ(drawnOver(1), 1);
  EXPECT_EQ(drawnOver(kSecond), 0);
}

TEST_F(IdleFramesTest, NothingIsDrawnWhilePausedOrInTheBackground) {
  node->runAction(RepeatForever::create(MoveBy::create(0.5f, {10, 0})));
  director->pause();
  // The endless move is still on the node, yet while the director is paused it makes no step due.
  EXPECT_EQ(director->secondsUntilNextStep(), kForever);
  EXPECT_EQ(drawnOver(kSecond), 0);
  director->resume();
  EXPECT_EQ(drawnOver(kSecond), kSecond);

  director->stopAnimation();
  EXPECT_EQ(director->secondsUntilNextStep(), kForever);
  EXPECT_EQ(drawnOver(kSecond), 0);
  director->startAnimation();
  EXPECT_EQ(drawnOver(1), 1) << "the picture may be gone while away";
}

TEST_F(IdleFramesTest, AnUnseenSurfaceKeepsTimeButDrawsOnlyWhenSeenAgain) {
  // Lasts two seconds, so the unseen first second takes it half way, to x = 50, and the 31 frames
  // after that still fall within the move.
  node->runAction(MoveBy::create(2.0f, {100, 0}));
  int ticks = 0;
  // The callback holds a reference to the local count, so no frame may be advanced once this test
  // body has returned.
  node->schedule(
      "tick", [&ticks](float) { ++ticks; }, 0.5f);
  director->setSurfaceVisible(false);
  EXPECT_NEAR(director->secondsUntilNextStep(), Director::kUnseenStepSeconds, 1e-6)
      << "motion nobody sees needs no step of every frame";
  EXPECT_EQ(drawnOver(kSecond), 0);
  EXPECT_EQ(ticks, 2) << "timers keep their time";
  EXPECT_NEAR(node->getPosition().x, 50, 1e-3) << "and so do actions";

  director->setSurfaceVisible(true);
  EXPECT_EQ(director->secondsUntilNextStep(), 0);
  EXPECT_EQ(drawnOver(1), 1);
  EXPECT_EQ(drawnOver(kSecond / 2), kSecond / 2) << "the move runs on at every frame";
}

}  // namespace
}  // namespace roost
