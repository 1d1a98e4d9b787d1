#pragma once

#include "engine/base/RefPtr.h"
#include "engine/node/Node.h"
#include "support/FrameStepper.h"

namespace roost::testing {

// A running root, the stand-in for the scene on screen: nodes added to it run
// their actions and timers.
inline RefPtr<Node> runningRoot() {
  RefPtr<Node> root = Node::create();
  root->onEnter();
  return root;
}

// Frame tests with a running root to hang the nodes under test on. At the end
// the root leaves as a scene does, exit and then clean-up, so that the actions
// and timers of its nodes go with it before FrameTest checks for leftovers.
class RunningRootTest : public FrameTest {
 protected:
  void SetUp() override {
    root_ = runningRoot();
    root = root_.get();
  }
  void TearDown() override {
    root->onExit();
    root->cleanup();
    root = nullptr;
    root_ = nullptr;
    FrameTest::TearDown();
  }

  Node* root = nullptr;

 private:
  RefPtr<Node> root_;
};

}  // namespace roost::testing
