#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/InstantActions.h"
#include "engine/node/Node.h"
#include "support/RunningRootTest.h"

namespace roost::testing {

// Shared set-up of the action tests: a running root, nodes on it, and recorders
// of the frames at which callbacks run.
class ActionTest : public RunningRootTest {
 protected:
  // A running node (a child of the running root).
  template <class T = Node>
  T* runningNode() {
    T* node = T::create();
    root->addChild(node);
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
};

}  // namespace roost::testing
