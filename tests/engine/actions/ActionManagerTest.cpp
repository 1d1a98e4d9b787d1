/*
 * Pins down how the action manager keeps, finds, pauses and drops the actions of a node. The later
 * tests change the set of running actions from inside a callback, while the manager is still
 * walking it, and check that the walk neither runs a stopped action nor loses another node's.
 * Steps are 1/60 s, so 0.1 s is 6 frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionTestSupport.h"
#include "engine/actions/Actions.h"

namespace roost {
namespace {

using ActionManagerTest = testing::ActionTest;

TEST_F(ActionManagerTest, TagsFindCountAndStopActions) {
  Node* node = runningNode();
  Action* slide = node->runAction(MoveBy::create(1, {10, 0}));
  slide->setTag(3);
  Action* spin = node->runAction(RotateBy::create(1, 90));
  spin->setTag(3);
  node->runAction(DelayTime::create(1));
  EXPECT_EQ(node->numberOfRunningActions(), 3u);
  EXPECT_EQ(node->getActionByTag(3), slide) << "the first with the tag";
  // The delay was never given a tag, yet asking for the invalid tag does not find it.
  EXPECT_EQ(node->getActionByTag(Action::kInvalidTag), nullptr);

  // Stops only the first match, so the second action with tag 3 is what the next lookup finds.
  node->stopActionByTag(3);
  EXPECT_EQ(node->getActionByTag(3), spin);
  node->stopAction(spin);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  node->stopAllActions();
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, TheManagerRetainsAnActionWhileItRunsAndStopsItAtTheEnd) {
  Node* node = runningNode();
  RefPtr<Action> held = MoveBy::create(0.1f, {10, 0});
  node->runAction(held.get());
  drainPool();
  // One reference is held by the test and one by the manager. The pool's own reference has to be
  // drained first, or it would be counted too.
  EXPECT_EQ(held->retainCount(), 2u);
  EXPECT_EQ(held->getTarget(), node);
  frames.step(6);
  EXPECT_EQ(held->retainCount(), 1u);
  EXPECT_EQ(held->getTarget(), nullptr) << "a finished action forgets its target";
  EXPECT_EQ(held->getOriginalTarget(), node);
}

TEST_F(ActionManagerTest, AnActionRunsOnOneTargetAtATime) {
  Node* first = runningNode();
  Node* second = runningNode();
  Action* move = MoveBy::create(1, {10, 0});
  first->runAction(move);
  second->runAction(move);
  // The second start is refused with a log line, and the move stays with the first node.
  EXPECT_EQ(second->numberOfRunningActions(), 0u);
  EXPECT_EQ(reports.logLines().size(), 1u);
  first->stopAllActions();
}

TEST_F(ActionManagerTest, APausedTargetHoldsItsActionsWhereTheyAre) {
  Node* node = runningNode();
  node->runAction(MoveBy::create(1, {60, 0}));
  frames.step(10);
  ActionManager::current().pauseTarget(node);
  frames.step(10);
  EXPECT_TRUE(ActionManager::current().isTargetPaused(node));
  // The move covers 60 in 60 frames, so 10 frames make 10. The paused frames add nothing, and
  // after resuming the move goes on from there instead of catching up.
  EXPECT_FLOAT_EQ(node->getPosition().x, 10);
  ActionManager::current().resumeTarget(node);
  frames.step(10);
  EXPECT_FLOAT_EQ(node->getPosition().x, 20);
  node->stopAllActions();
}

TEST_F(ActionManagerTest, ACallbackMayStopEverythingOfItsOwnNode) {
  Node* node = runningNode();
  std::vector<int> fired;
  node->runAction(Sequence::create({DelayTime::create(0.1f),
                                    CallFunc::create([node] { node->stopAllActions(); }),
                                    recordFrame(&fired)}));
  node->runAction(Sequence::create({DelayTime::create(0.5f), recordFrame(&fired)}));
  // Long enough for the second action, which would have fired at frame 30 had it survived the stop
  // at frame 6.
  frames.step(60);
  EXPECT_TRUE(fired.empty()) << "the parts after the stop never run, nor the other action";
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, AnActionStartedFromACallbackTakesItsFirstStepInTheNextFrame) {
  Node* node = runningNode();
  Node* other = runningNode();
  other->runAction(MoveBy::create(1, {60, 0}));
  node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([node, other] {
                                      node->runAction(MoveBy::create(0.1f, {6, 0}));
                                      other->stopAllActions();
                                    })}));
  frames.step(6);
  // The callback runs in the sixth frame, and the move it starts gets no step in that same frame.
  EXPECT_EQ(node->getPosition().x, 0);
  EXPECT_EQ(node->numberOfRunningActions(), 1u) << "the sequence is gone, the new move waits";
  // Read after the stop and compared later, so the test does not depend on whether the other node
  // had its sixth step before the callback ran.
  const float otherX = other->getPosition().x;
  frames.step(6);
  EXPECT_FLOAT_EQ(node->getPosition().x, 6);
  EXPECT_EQ(other->getPosition().x, otherX);
}

TEST_F(ActionManagerTest, RemoveSelfFreesTheNodeInTheMiddleOfAFrame) {
  int alive = 0;
  struct Counted : Node {
    static Counted* create(int* alive) {
      // The counter is attached after construction, and the destructor writes through it, so a
      // node of this type must be made here.
      auto* node = finishCreate(new Counted(), true);
      node->alive = alive;
      ++*alive;
      return node;
    }
    ~Counted() override { --*alive; }
    int* alive = nullptr;
  };
  Node* bystander = runningNode();
  Node* doomed = Counted::create(&alive);
  root->addChild(doomed);
  std::vector<int> fired;
  doomed->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create()}));
  doomed->runAction(Sequence::create({DelayTime::create(0.2f), recordFrame(&fired)}));
  // Due after the removal at frame 6 but before the end of the run, so it would show up as -1 if
  // the schedule outlived its node.
  doomed->schedule(
      "tick", [&](float) { fired.push_back(-1); }, 0.15f);
  bystander->runAction(MoveBy::create(0.2f, {12, 0}));
  // Drops the reference left over from creation, so that removal from the root can free the node.
  drainPool();
  frames.step(12);
  EXPECT_EQ(alive, 0);
  EXPECT_TRUE(fired.empty());
  EXPECT_FLOAT_EQ(bystander->getPosition().x, 12);
}

}  // namespace
}  // namespace roost
