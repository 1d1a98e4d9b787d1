/*
 * Registers the probe layer as a targeted touch delegate with the current director, at the
 * priority it was created with.
 */
#include "SceneProbes.h"

#include "engine/input/TouchDispatcher.h"

namespace roost::testing {

void ProbeLayer::registerWithTouchDispatcher() {
  Director::current()->getTouchDispatcher().addTargetedDelegate(this, priority_, true);
}

}  // namespace roost::testing
