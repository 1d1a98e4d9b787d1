/*
 * Checks how entering and leaving the running state spreads through a node tree and what it does
 * to actions, timers and per-frame updates. Work on a node advances only while the node runs:
 * leaving pauses it with its progress kept, clean-up or freeing ends it. Most tests build a tree
 * under a running root, step frames of 1/60 s and compare positions and fire counts with the time
 * the node has actually run. The last one covers drawing order, which needs no running tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/node/Node.h"
#include "support/RunningRootTest.h"

namespace roost {
namespace {

using NodeRunningTest = testing::FrameTest;

// Records enter, exit, update and draw calls under its name.
class JournalNode : public Node {
 public:
  static JournalNode* create(std::vector<std::string>* journal, std::string name) {
    return finishCreate(new JournalNode(journal, std::move(name)), true);
  }
  void onEnter() override {
    // Logged before the base call, which enters the children, so a parent's line comes before
    // theirs.
    journal_->push_back("enter " + name_);
    Node::onEnter();
  }
  void onExit() override {
    journal_->push_back("exit " + name_);
    Node::onExit();
  }
  void update(float) override { journal_->push_back("update " + name_); }
  void draw(const AffineTransform& /*nodeToWorld*/) override {
    journal_->push_back("draw " + name_);
  }

 private:
  JournalNode(std::vector<std::string>* journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  std::vector<std::string>* journal_;
  std::string name_;
};

// Stays out of the running state while paused, even when its scene enters again
// (the way a paused round clock behaves).
class PausableNode : public Node {
 public:
  static PausableNode* create() { return finishCreate(new PausableNode(), true); }
  void pause() {
    if (paused_) return;
    paused_ = true;
    // Calls the same hook that leaving the tree does, so actions and timers stop with their
    // progress kept.
    onExit();
  }
  void resume() {
    if (!paused_) return;
    // Cleared before onEnter(), which does nothing while the flag is set.
    paused_ = false;
    onEnter();
  }
  void onEnter() override {
    // Skipping the base call is what keeps the node out: the parent enters its children through
    // this override.
    if (!paused_) Node::onEnter();
  }

 private:
  PausableNode() = default;
  bool paused_ = false;
};

using testing::runningRoot;

// A node that moves 60 points right in 1 s and counts the fires of a 0.5 s timer.
Node* movingNode(int* fires) {
  Node* node = Node::create();
  node->runAction(MoveBy::create(1.0f, {60, 0}));
  node->schedule(
      "half", [fires](float) { ++*fires; }, 0.5f);
  return node;
}

TEST_F(NodeRunningTest, EnterAndExitReachTheWholeSubtreeOnce) {
  std::vector<std::string> journal;
  // Held by a RefPtr because no parent owns the root.
  RefPtr<Node> root = JournalNode::create(&journal, "root");
  Node* a = JournalNode::create(&journal, "a");
  Node* a1 = JournalNode::create(&journal, "a1");
  Node* b = JournalNode::create(&journal, "b");
  root->addChild(a);
  a->addChild(a1);
  root->addChild(b);
  EXPECT_TRUE(journal.empty()) << "nothing enters below a root that is not running";

  root->onEnter();
  // The override logs again, but Node::onEnter() does not pass a second entry on to the children.
  root->onEnter();
  EXPECT_EQ(journal, (std::vector<std::string>{"enter root", "enter a", "enter a1", "enter b",
                                               "enter root"}))
      << "entering a running node does not enter its children again";
  EXPECT_TRUE(a1->isRunning() && b->isRunning());

  journal.clear();
  root->onExit();
  EXPECT_EQ(journal, (std::vector<std::string>{"exit root", "exit a", "exit a1", "exit b"}));
  EXPECT_FALSE(root->isRunning() || a->isRunning() || a1->isRunning() || b->isRunning());
}

TEST_F(NodeRunningTest, AddingToARunningParentEntersAndRemovingExits) {
  std::vector<std::string> journal;
  RefPtr<Node> root = runningRoot();
  RefPtr<Node> child = JournalNode::create(&journal, "child");
  root->addChild(child.get());
  EXPECT_TRUE(child->isRunning());
  root->removeChild(child.get(), false);
  EXPECT_FALSE(child->isRunning());
  EXPECT_EQ(journal, (std::vector<std::string>{"enter child", "exit child"}));
}

TEST_F(NodeRunningTest, ANodeTakenOutStopsWhereItStandsAndGoesOnFromExactlyThere) {
  RefPtr<Node> root = runningRoot();
  int pausedFires = 0, controlFires = 0;
  Node* paused = movingNode(&pausedFires);
  Node* control = movingNode(&controlFires);
  Node* spinner = Node::create();
  spinner->runAction(RotateBy::create(1.0f, 90));
  paused->addChild(spinner);
  root->addChild(paused);
  root->addChild(control);

  // 15 frames are 0.25 s: a quarter of the move and half of the timer's first interval.
  frames.step(15);
  paused->onExit();
  // The spinner is only a child of the node taken out, yet it stops with it.
  EXPECT_FALSE(paused->isRunning() || spinner->isRunning());
  const float heldX = paused->getPosition().x;
  const float heldRotation = spinner->getRotation();
  EXPECT_FLOAT_EQ(heldX, 15);
  frames.step(60);
  // Compared exactly, since a held node must not drift by even a rounding step.
  EXPECT_EQ(paused->getPosition().x, heldX);
  EXPECT_EQ(spinner->getRotation(), heldRotation);
  EXPECT_EQ(pausedFires, 0);
  EXPECT_EQ(paused->numberOfRunningActions(), 1u) << "paused, not removed";

  paused->onEnter();
  // The paused node has run 15 frames; compare it with the run time it has had.
  for (int runFrames = 16; runFrames <= 60; ++runFrames) {
    frames.step();
    const float expectedX = 60.0f * static_cast<float>(runFrames) / 60;
    ASSERT_NEAR(paused->getPosition().x, expectedX, 1e-3f) << "after " << runFrames << " frames";
    // Integer division counts the full half seconds: 0 up to frame 29, 1 from frame 30, 2 at frame
    // 60. The first fire comes 15 frames after re-entry, so the 0.25 s before the pause still
    // count.
    ASSERT_EQ(pausedFires, runFrames / 30);
  }
  EXPECT_FLOAT_EQ(paused->getPosition().x, 60);
  EXPECT_FLOAT_EQ(spinner->getRotation(), 90);
  // The move has used up its full second of run time and leaves by itself.
  EXPECT_EQ(paused->numberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(control->getPosition().x, 60);
  // 15 frames before the pause, 60 during it and 45 after it make 120, which gives four fires.
  EXPECT_EQ(controlFires, 120 / 30) << "the control node ran all 120 frames";
}

TEST_F(NodeRunningTest, WorkGivenToANodeThatIsNotRunningWaitsUntilItEnters) {
  std::vector<std::string> journal;
  RefPtr<Node> root = runningRoot();
  JournalNode* node = JournalNode::create(&journal, "node");
  int fires = 0;
  node->runAction(MoveBy::create(0.5f, {30, 0}));
  // Without an interval the timer fires on each frame.
  node->schedule("tick", [&](float) { ++fires; });
  node->scheduleUpdate();
  frames.step(10);
  EXPECT_EQ(node->getPosition().x, 0);
  EXPECT_EQ(fires, 0);
  EXPECT_TRUE(journal.empty());

  root->addChild(node);
  frames.step(30);
  // The move takes 0.5 s, which is these 30 frames; the 10 frames before entry count for nothing.
  EXPECT_FLOAT_EQ(node->getPosition().x, 30);
  EXPECT_EQ(fires, 30);
  EXPECT_EQ(journal.size(), 31u) << "one enter, then one update per frame";
}

TEST_F(NodeRunningTest, RemovalWithCleanupStopsTheActionsAndTimersOfTheSubtree) {
  RefPtr<Node> root = runningRoot();
  int fires = 0;
  // The RefPtr keeps the node alive outside the tree, so its work can be inspected after removal.
  RefPtr<Node> node = movingNode(&fires);
  Node* child = movingNode(&fires);
  node->addChild(child);
  root->addChild(node.get());
  frames.step(5);

  root->removeChild(node.get(), true);
  // The child was not removed by name; clean-up reaches it through its parent.
  EXPECT_EQ(node->numberOfRunningActions() + child->numberOfRunningActions(), 0u);
  EXPECT_FALSE(node->isScheduled("half") || child->isScheduled("half"));
  root->addChild(node.get());
  frames.step(60);
  // Five frames moved it 5 points, and adding it back does not revive the move.
  EXPECT_FLOAT_EQ(node->getPosition().x, 5);
  EXPECT_EQ(fires, 0);

  // Without clean-up the work is only paused and goes on after re-adding.
  RefPtr<Node> kept = movingNode(&fires);
  root->addChild(kept.get());
  frames.step(30);
  root->removeChild(kept.get(), false);
  frames.step(30);
  // The fire came in the first 30 frames; the 30 spent outside the tree add none.
  EXPECT_EQ(fires, 1);
  root->addChild(kept.get());
  frames.step(30);
  // Two running stretches of 30 frames complete the 1 s move and bring the second fire.
  EXPECT_FLOAT_EQ(kept->getPosition().x, 60);
  EXPECT_EQ(fires, 2);
  // The timer repeats and points at the local `fires`, so it is stopped before the test ends.
  kept->cleanup();
}

TEST_F(NodeRunningTest, AFreedNodeTakesItsActionsAndTimersWithIt) {
  RefPtr<Node> root = runningRoot();
  int fires = 0;
  root->addChild(movingNode(&fires));
  // Drops the reference held since creation and leaves the root as the only owner.
  drainPool();
  frames.step(1);
  root->removeAllChildren(false);  // the last reference goes: the node is freed
  frames.step(60);
  EXPECT_EQ(fires, 0);
  // Neither manager holds on to the node or keeps an entry for it, otherwise these counts would
  // not reach zero.
  EXPECT_EQ(ActionManager::current().targetCount(), 0u);
  EXPECT_EQ(Scheduler::current().targetCount(), 0u);
}

TEST_F(NodeRunningTest, ANodeMayFreeItselfFromItsOwnTimer) {
  RefPtr<Node> root = runningRoot();
  std::vector<std::string> journal;
  JournalNode* node = JournalNode::create(&journal, "node");
  root->addChild(node);
  node->scheduleUpdate();
  node->schedule(
      "first",
      [node, &journal](float) {
        // Logged before the removal, which frees the node. The closure uses nothing after it,
        // since the timer that owns it goes with the node.
        journal.push_back("first");
        node->removeFromParent();
      },
      0.1f);
  // Due in the same frame as "first", so it shows that a timer waiting its turn is dropped once
  // the node is gone.
  node->schedule(
      "second", [&journal](float) { journal.push_back("second"); }, 0.1f);
  // Gives the action manager work on the node as well, so that freeing it has to end that too.
  node->runAction(MoveBy::create(1, {1, 0}));
  // After this only the root keeps the node alive, so removeFromParent() frees it during the
  // callback.
  drainPool();
  frames.step(20);
  std::vector<std::string> expected = {"enter node"};
  // At 1/60 s per frame, 0.1 s is six frames, and the sixth update still comes before the timer
  // that ends the node.
  expected.insert(expected.end(), 6, "update node");  // updates run before the timers
  expected.insert(expected.end(), {"first", "exit node"});
  EXPECT_EQ(journal, expected) << "nothing of the node runs after it is freed";
  EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeRunningTest, ChildrenAddedOrRemovedWhileAParentEntersEndUpLikeTheParent) {
  std::vector<std::string> journal;
  RefPtr<Node> root = Node::create();
  struct Rearranging : Node {
    Node* sibling = nullptr;
    Node* newcomer = nullptr;
    void onEnter() override {
      Node::onEnter();
      // Both calls change the parent's list of children while the parent is entering them.
      getParent()->removeChild(sibling);
      getParent()->addChild(newcomer);
    }
  };
  auto* rearranging = finishCreate(new Rearranging(), true);
  // The RefPtr keeps the sibling alive after its removal, for the check at the end.
  RefPtr<Node> sibling = JournalNode::create(&journal, "sibling");
  rearranging->sibling = sibling.get();
  rearranging->newcomer = JournalNode::create(&journal, "newcomer");
  // The root is not running yet, so these additions enter nothing. The order matters: the
  // rearranging node comes first and removes the sibling before its turn.
  root->addChild(rearranging);
  root->addChild(sibling.get());
  root->onEnter();
  // The newcomer enters once, not once for being added and again in the parent's pass. The sibling
  // did not enter, so it logs no exit either.
  EXPECT_EQ(journal, std::vector<std::string>{"enter newcomer"});
  EXPECT_TRUE(rearranging->newcomer->isRunning());
  EXPECT_FALSE(sibling->isRunning());
}

TEST_F(NodeRunningTest, ASubclassCanStayOutWhenItsSceneEntersAgain) {
  RefPtr<Node> root = runningRoot();
  int fires = 0;
  PausableNode* clock = PausableNode::create();
  clock->schedule(
      "tick", [&](float) { ++fires; }, 1.0f);
  root->addChild(clock);
  // Half of the 1 s interval passes before the pause.
  frames.step(30);
  clock->pause();
  root->onExit();  // the scene leaves the screen and comes back
  root->onEnter();
  frames.step(120);
  EXPECT_FALSE(clock->isRunning());
  // Re-entry of the root did not start the clock, or the 120 frames would have brought fires.
  EXPECT_EQ(fires, 0);
  clock->resume();
  frames.step(30);
  // The 30 frames before the pause and these 30 make up the full second.
  EXPECT_EQ(fires, 1);
}

TEST_F(NodeRunningTest, VisitDrawsVisibleNodesInZOrder) {
  std::vector<std::string> journal;
  RefPtr<Node> root = JournalNode::create(&journal, "root");
  root->addChild(JournalNode::create(&journal, "front"), 1);
  root->addChild(JournalNode::create(&journal, "back"), -1);
  root->addChild(JournalNode::create(&journal, "middle"), 0);
  Node* hidden = JournalNode::create(&journal, "hidden");
  // Visible itself, so it shows that hiding a node leaves out its whole subtree.
  hidden->addChild(JournalNode::create(&journal, "under hidden"));
  hidden->setVisible(false);
  root->addChild(hidden, -2);
  root->visit(AffineTransform::identity());
  // Children below zero are drawn before their parent, the others after it, whatever the order of
  // adding. Hidden at -2 would have come first.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"draw back", "draw root", "draw middle", "draw front"}));
}

}  // namespace
}  // namespace roost
