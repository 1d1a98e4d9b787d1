/*
 * Checks the order and timing of scene changes, fades, input and shutdown by stepping a headless
 * host frame by frame. Probe scenes write their lifecycle events into a shared journal, where the
 * number after @ is the count of frames before that step. Requests such as replacing a scene or
 * ending are made between steps and take effect in the next one, so the tests look at the journal
 * before and after advancing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneProbes.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/base/RefPtr.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using ::testing::ElementsAre;

class DirectorTest : public testing::EngineTest {
 protected:
  // The scenes must be gone before the fixture counts what was left.
  void TearDown() override {
    // Also takes the probe scenes down while the journal they were given still exists, since
    // members are destroyed only after TearDown.
    director->purge();
    EngineTest::TearDown();
  }

  // Declared before the director pointer, so the host is constructed before the current director
  // is asked for.
  HeadlessHost host;
  Director* director = Director::current();
  testing::Journal journal;
};

TEST_F(DirectorTest, ReplacingASceneSwapsThemAtTheNextFrame) {
  director->runWithScene(testing::ProbeScene::create("a", &journal));
  host.advanceFrames(1);
  director->replaceScene(testing::ProbeScene::create("b", &journal));
  EXPECT_EQ(journal.events.size(), 2u) << "nothing changes before the frame step";
  host.advanceFrames(1);
  // The old scene is cleaned up before the new one enters, all within the second frame.
  EXPECT_THAT(journal.events, ElementsAre("a enter @0", "a entered @0", "a leaving @1", "a exit @1",
                                          "a cleanup @1", "b enter @1", "b entered @1"));
}

// The fade lasts 30 frames, 15 to black and 15 back. The frame in which the transition takes over
// uses up none of them, which is why the swap comes in the 17th frame, stamped @16.
TEST_F(DirectorTest, FadeSwapsTheScenesHalfwayAndFinishesAfterItsDuration) {
  director->runWithScene(testing::ProbeScene::create("a", &journal));
  host.advanceFrames(1);
  journal.events.clear();
  // Holding a reference lets the checks at the end ask the fade about its scenes whatever the
  // director still holds.
  RefPtr<TransitionFade> fade =
      TransitionFade::create(0.5f, testing::ProbeScene::create("b", &journal));
  director->replaceScene(fade.get());
  host.advanceFrames(1);  // frame 1: the transition takes over
  EXPECT_THAT(journal.events, ElementsAre("a leaving @1"));

  // 0.25 s of 1/60 s frames later the old scene leaves and the new one enters.
  host.advanceFrames(14);
  // The single event is "a leaving", from the takeover frame.
  EXPECT_EQ(journal.events.size(), 1u) << "still fading out after 14 frames";
  EXPECT_EQ(fade->getShownScene(), fade->getOutScene());
  host.advanceFrames(1);
  EXPECT_THAT(journal.events,
              ElementsAre("a leaving @1", "a exit @16", "a cleanup @16", "b enter @16"));
  EXPECT_EQ(fade->getCurtain()->getOpacity(), 255) << "black at the halfway point";
  EXPECT_EQ(fade->getShownScene(), fade->getInScene());

  // At 0.5 s the transition ends; the director hands over at the next step.
  host.advanceFrames(15);
  EXPECT_EQ(fade->getCurtain()->getOpacity(), 0);
  host.advanceFrames(1);
  // The stamp belongs to the last fade frame, one step before the director hands over: the scene
  // has fully entered while the transition is still the running scene.
  EXPECT_EQ(journal.events.back(), "b entered @31");
  EXPECT_EQ(director->getRunningScene(), fade->getInScene());
  EXPECT_FALSE(director->isInTransition());
}

TEST_F(DirectorTest, FirstSceneFadesInFromTheCurtainAtOnce) {
  RefPtr<TransitionFade> fade =
      TransitionFade::create(0.5f, testing::ProbeScene::create("a", &journal));
  director->runWithScene(fade.get());
  host.advanceFrames(1);
  // Nothing was shown before, so there is no half of black to wait through.
  EXPECT_THAT(journal.events, ElementsAre("a enter @0"));
  EXPECT_EQ(fade->getShownScene(), fade->getInScene());
  EXPECT_GT(fade->getCurtain()->getOpacity(), 200) << "the scene starts under the curtain";

  // Only the second half of the 0.5 s is played, so 15 frames clear the curtain.
  host.advanceFrames(15);
  EXPECT_EQ(fade->getCurtain()->getOpacity(), 0);
  host.advanceFrames(1);
  EXPECT_EQ(journal.events.back(), "a entered @15");
  EXPECT_FALSE(director->isInTransition());
}

TEST_F(DirectorTest, TouchesAndTheBackKeyWaitWhileAFadeRuns) {
  auto* scene = Scene::create();
  auto* layer = testing::ProbeLayer::create();
  layer->setTouchEnabled(true);
  layer->setKeypadEnabled(true);
  scene->addChild(layer);
  director->runWithScene(scene);
  host.advanceFrames(1);
  director->replaceScene(TransitionFade::create(0.5f, Scene::create()));
  // One frame for the takeover and one of fading, so the input below arrives while the old scene
  // is still the one shown.
  host.advanceFrames(2);

  host.touchDown(1, {100, 100});
  host.touchUp(1, {100, 100});
  host.pressBack();
  EXPECT_EQ(layer->began, 0);
  EXPECT_EQ(layer->backKeys, 0);

  // Gives 30 more frames: 29 finish the fade and the last lets the director hand over. The layer
  // isn't read after this, as its scene has been replaced.
  host.advanceTime(0.5f);
  EXPECT_TRUE(director->getTouchDispatcher().isEnabled());
}

TEST_F(DirectorTest, LayerRegistersForTouchesAndKeysOnlyWhileRunning) {
  auto* scene = Scene::create();
  auto* layer = testing::ProbeLayer::create();
  layer->setTouchEnabled(true);
  layer->setKeypadEnabled(true);
  scene->addChild(layer);
  TouchDispatcher& touches = director->getTouchDispatcher();
  // Enabling touches on a layer that isn't running only records the wish; the handler appears once
  // the scene runs.
  EXPECT_EQ(touches.findHandler(layer), nullptr);

  director->runWithScene(scene);
  host.advanceFrames(1);
  ASSERT_NE(touches.findHandler(layer), nullptr);
  host.touchDown(1, {10, 10});
  host.touchUp(1, {10, 10});
  host.pressBack();
  EXPECT_EQ(layer->began, 1);
  EXPECT_EQ(layer->ended, 1);
  EXPECT_EQ(layer->backKeys, 1);

  // On a running layer the switch works at once, with no frame step between.
  layer->setTouchEnabled(false);
  EXPECT_EQ(touches.findHandler(layer), nullptr);
  layer->setTouchEnabled(true);
  EXPECT_NE(touches.findHandler(layer), nullptr);

  // Keeps the layer alive after its parent lets go, so the checks below can still read it; the
  // release at the end balances this.
  layer->retain();
  layer->removeFromParent();
  EXPECT_EQ(touches.findHandler(layer), nullptr);
  host.pressBack();
  EXPECT_EQ(layer->backKeys, 1);
  layer->release();
}

TEST_F(DirectorTest, StoppedAnimationLetsNoTimePass) {
  auto* scene = Scene::create();
  director->runWithScene(scene);
  host.advanceFrames(1);
  auto* node = Node::create();
  scene->addChild(node);
  node->runAction(DelayTime::create(0.1f));
  director->stopAnimation();
  // Ten times the action's delay, yet the action must still be running: stopped time is neither
  // counted nor caught up on later.
  host.advanceTime(1);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  director->startAnimation();
  host.advanceTime(0.1f);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(DirectorTest, PurgeTakesTheRunningSceneDownEvenMidTransition) {
  director->runWithScene(testing::ProbeScene::create("a", &journal));
  host.advanceFrames(1);
  director->replaceScene(TransitionFade::create(0.5f, testing::ProbeScene::create("b", &journal)));
  // Makes 18 frames, one for the takeover and 17 of fading, so the swap after 15 is done. With the
  // first frame that is 19, the stamp on the events below.
  host.advanceTime(0.3f);  // past halfway: "b" runs inside the transition
  journal.events.clear();
  director->purge();
  // "a" is absent because it was already cleaned up at the swap, before the journal was emptied.
  EXPECT_THAT(journal.events, ElementsAre("b exit @19", "b cleanup @19"));
  EXPECT_EQ(director->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, PurgeBeforeHalfwayTakesTheOutgoingSceneDown) {
  director->runWithScene(testing::ProbeScene::create("a", &journal));
  host.advanceFrames(1);
  director->replaceScene(TransitionFade::create(0.5f, testing::ProbeScene::create("b", &journal)));
  // Six frames, of which five fade, well short of the 15 needed for the swap; "a" therefore still
  // has to exit.
  host.advanceTime(0.1f);
  journal.events.clear();
  director->purge();
  // "b" never entered; it is only cleaned up.
  EXPECT_THAT(journal.events, ElementsAre("a exit @7", "a cleanup @7", "b cleanup @7"));
}

TEST_F(DirectorTest, EndTearsDownAtTheNextFrame) {
  director->runWithScene(testing::ProbeScene::create("a", &journal));
  host.advanceFrames(1);
  director->end();
  // Calling end() only asks for the teardown, so code running in the current step can finish
  // first.
  EXPECT_FALSE(director->hasEnded());
  host.advanceFrames(1);
  EXPECT_TRUE(director->hasEnded());
  EXPECT_EQ(director->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, PostedTasksRunFirstInEveryFrameStep) {
  auto post = [this](const std::string& name) {
    // The name is captured by value because the task runs in a later step, after this lambda's
    // argument is gone.
    MainThreadQueue::current().post([this, name] { journal.note(name, "ran"); });
  };
  director->runWithScene(testing::ProbeScene::create("a", &journal));
  post("first");
  host.advanceFrames(1);
  director->stopAnimation();  // in the background
  post("background");
  host.advanceFrames(1);
  director->startAnimation();
  director->end();
  post("last");
  host.advanceFrames(1);
  // The stopped frame runs its task but doesn't raise the count, so "background" and "last" both
  // carry @1. "last" comes before the teardown although it was posted after end().
  EXPECT_THAT(journal.events,
              ElementsAre("first ran @0", "a enter @0", "a entered @0", "background ran @1",
                          "last ran @1", "a leaving @1", "a exit @1", "a cleanup @1"));
}

}  // namespace
}  // namespace roost
