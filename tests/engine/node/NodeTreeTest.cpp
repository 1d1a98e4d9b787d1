/*
 * Exercises the parent and child tree of nodes: who owns a child, in what order children are kept,
 * how tags find them, and what happens to a refused change. Ownership is observed from outside
 * through a counter that instances raise when built and lower when destroyed. Newly created nodes
 * are also held by a pool, so the lifetime tests drain it before they count. After that, a node
 * lives as long as a parent or an explicit reference holds it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/node/Node.h"
#include "support/FrameStepper.h"

namespace roost {
namespace {

using NodeTreeTest = testing::FrameTest;

// A node that counts how many of its kind are alive.
class CountedNode : public Node {
 public:
  // The counter is borrowed, not owned, so the int must outlive the node. The tests declare it
  // before their RefPtr variables, which are therefore destroyed first.
  static CountedNode* create(int* alive) { return finishCreate(new CountedNode(alive), true); }
  ~CountedNode() override { --*alive_; }

 private:
  explicit CountedNode(int* alive) : alive_(alive) { ++*alive_; }
  int* alive_;
};

std::vector<int> tagsOf(const Node* parent) {
  std::vector<int> tags;
  // The array yields Object pointers, so each one is cast back to Node to reach its tag.
  for (Object* child : *parent->getChildren()) tags.push_back(static_cast<Node*>(child)->getTag());
  return tags;
}

TEST_F(NodeTreeTest, ParentOwnsItsChildrenAndRemovalFreesAChildWithNoOtherOwner) {
  int alive = 0;
  RefPtr<Node> parent = Node::create();
  Node* kept = CountedNode::create(&alive);
  Node* dropped = CountedNode::create(&alive);
  parent->addChild(kept);
  parent->addChild(dropped);
  EXPECT_EQ(kept->getParent(), parent.get());
  // Draining drops the pool's references. Without it the counts below would include them, and
  // removing a child could not free it.
  drainPool();
  EXPECT_EQ(alive, 2) << "the parent's references keep both";
  EXPECT_EQ(kept->retainCount(), 1u);

  // This second reference makes the difference between the two removals: kept survives with no
  // parent until the release below, while dropped is destroyed at once.
  kept->retain();
  parent->removeChild(kept, true);
  parent->removeChild(dropped, true);
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(kept->getParent(), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  kept->release();
  EXPECT_EQ(alive, 0);
}

TEST_F(NodeTreeTest, FreeingAParentReleasesItsChildrenAndForgetsBeingTheirParent) {
  int alive = 0;
  RefPtr<Node> survivor = CountedNode::create(&alive);
  {
    RefPtr<Node> parent = Node::create();
    parent->addChild(survivor.get());
    parent->addChild(CountedNode::create(&alive));
    // Drained inside the block so that the parent's reference is the last one to the unnamed child
    // when the block ends. The survivor still has its RefPtr and must not keep a pointer to the
    // freed parent.
    drainPool();
  }
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(survivor->getParent(), nullptr);
}

TEST_F(NodeTreeTest, ChildrenAreOrderedByZAndEqualZKeepsInsertionOrder) {
  RefPtr<Node> parent = Node::create();
  const struct {
    int z;
    int tag;
  } additions[] = {{0, 1}, {-1, 2}, {0, 3}, {2, 4}, {-1, 5}, {0, 6}};
  for (const auto& addition : additions) parent->addChild(Node::create(), addition.z, addition.tag);
  // The expected tags read z = -1 (2, 5), then z = 0 (1, 3, 6), then z = 2 (4).
  EXPECT_EQ(tagsOf(parent.get()), (std::vector<int>{2, 5, 1, 3, 6, 4}));

  // The z value does not change here, yet the child still moves behind its equals, from 1, 3, 6 to
  // 3, 6, 1.
  parent->reorderChild(parent->getChildByTag(1), 0);
  EXPECT_EQ(tagsOf(parent.get()), (std::vector<int>{2, 5, 3, 6, 1, 4}))
      << "a reordered child goes after the others of its z";
  // Setting z on an attached child must also move it within its parent's order, with no separate
  // reorder call.
  parent->getChildByTag(4)->setZOrder(-3);
  EXPECT_EQ(tagsOf(parent.get()), (std::vector<int>{4, 2, 5, 3, 6, 1}));
  EXPECT_EQ(parent->getChildByTag(4)->getZOrder(), -3);
}

TEST_F(NodeTreeTest, TagsFindAndRemoveChildren) {
  RefPtr<Node> parent = Node::create();
  Node* first = Node::create();
  Node* second = Node::create();
  parent->addChild(first, 0, 7);
  parent->addChild(second, 0, 7);
  Node* tagged = Node::create();
  tagged->setTag(9);
  tagged->setZOrder(4);
  parent->addChild(tagged);
  EXPECT_EQ(tagged->getTag(), 9) << "addChild without a tag keeps the child's own";
  EXPECT_EQ(tagged->getZOrder(), 4);
  EXPECT_EQ(parent->getChildByTag(7), first) << "the first in z order";
  EXPECT_EQ(parent->getChildByTag(8), nullptr);

  // Two children share tag 7, and one call removes just the first of them.
  parent->removeChildByTag(7);
  EXPECT_EQ(parent->getChildByTag(7), second);
  parent->removeAllChildren();
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  // Looking up the unused tag 8 returned null without a log line, unlike removing by an unused
  // tag, which the next test expects to be reported.
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(NodeTreeTest, RefusedTreeChangesAreLoggedAndLeaveTheTreeAsItWas) {
  RefPtr<Node> root = Node::create();
  Node* child = Node::create();
  Node* grandchild = Node::create();
  root->addChild(child);
  child->addChild(grandchild);
  RefPtr<Node> stranger = Node::create();

  root->addChild(nullptr);
  root->addChild(grandchild);        // already has a parent
  grandchild->addChild(root.get());  // would make a cycle
  root->addChild(root.get());
  root->removeChild(stranger.get());
  root->removeChildByTag(42);
  root->reorderChild(stranger.get(), 1);
  stranger->removeFromParent();  // no parent: nothing to do, nothing to report

  // One line for each of the seven refused calls above; the harmless removeFromParent adds none.
  EXPECT_EQ(reports.logLines().size(), 7u);
  EXPECT_EQ(root->getChildrenCount(), 1u);
  EXPECT_EQ(grandchild->getParent(), child);
  EXPECT_EQ(root->getParent(), nullptr);
}

}  // namespace
}  // namespace roost
