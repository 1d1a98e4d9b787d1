#include "SceneProbes.h"

#include "engine/input/TouchDispatcher.h"

namespace roost::testing {

void ProbeLayer::registerWithTouchDispatcher() {
  Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, priority_, true);
}

}  // namespace roost::testing
