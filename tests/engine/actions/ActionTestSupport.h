#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/InstantActions.h"
#include "engine/node/Node.h"
#include "support/FrameStepper.h"

namespace roost::testing {

// Shared set-up of the action tests: a running root, nodes on it, and recorders
// of the frames at which callbacks run.
class ActionTest : public FrameTest {
 protected:
  void TearDown() override {
    root_ = nullptr;
    FrameTest::TearDown();
  }

  // A running node (a child of the running root).
  template <class T = Node>
  T* runningNode() {
    if (!root_) {
      root_ = Node::create();
      root_->onEnter();
    }
    T* node = T::create();
    root_->addChild(node);
    return node;
  }

  // A callback action that appends the current frame number.
  CallFunc* recordFrame(std::vector<int>* frameNumbers) {
    return CallFunc::create([this, frameNumbers] { frameNumbers->push_back(frames.frames() + 1); });
  }

  // Runs the action on the node; answers the frame at which it was done and gone,
  // or -1 if it still runs after `limit` frames.
  int framesToFinish(Node* node, Action* action, int limit = 1000) {
    node->runAction(action);
    const int start = frames.frames();
    while (frames.frames() - start < limit) {
      frames.step();
      if (node->numberOfRunningActions() == 0) return frames.frames() - start;
    }
    return -1;
  }

  Node* root() const { return root_.get(); }

 private:
  RefPtr<Node> root_;
};

}  // namespace roost::testing
