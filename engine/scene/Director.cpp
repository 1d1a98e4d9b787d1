#include "engine/scene/Director.h"

#include <algorithm>
#include <limits>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "engine/scheduler/Scheduler.h"

namespace roost {

Director* Director::current() {
  // Never destroyed: objects freed during exit may still ask for it.
  static Director* director = new Director();
  return director;
}

Size Director::getWinSize() const {
  return view_.hasDesignResolution() ? view_.getDesignResolutionSize() : view_.getFrameSize();
}

Scheduler& Director::getScheduler() const {
  return Scheduler::current();
}
ActionManager& Director::getActionManager() const {
  return ActionManager::current();
}
TouchDispatcher& Director::getTouchDispatcher() const {
  return TouchDispatcher::current();
}
KeypadDispatcher& Director::getKeypadDispatcher() const {
  return KeypadDispatcher::current();
}

void Director::runWithScene(Scene* scene) {
  replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  ended_ = false;
  assignRetained(next_, scene);
}

bool Director::isInTransition() const {
  return dynamic_cast<TransitionScene*>(running_) != nullptr ||
         dynamic_cast<TransitionScene*>(next_) != nullptr;
}

void Director::setNextScene() {
  bool leavingTransition = dynamic_cast<TransitionScene*>(running_) != nullptr;
  bool enteringTransition = dynamic_cast<TransitionScene*>(next_) != nullptr;

  // A transition takes the running scene as its outgoing scene and makes it
  // leave itself, halfway through; any other scene replaces it at once.
  Scene* old = running_;
  running_ = next_;
  next_ = nullptr;
  if (old) {
    if (!enteringTransition || leavingTransition) {
      old->onExitTransitionDidStart();
      old->onExit();
      old->cleanup();
    }
    old->release();
  }
  // The scene that a transition brought in has entered already.
  if (running_ && !leavingTransition) {
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
  }
}

bool Director::takeChanges() {
  bool changed = redrawNeeded_;
  redrawNeeded_ = false;
  const uint64_t steps = getActionManager().getStepsTaken();
  const uint64_t calls = getScheduler().getCallsMade();
  const uint64_t touches = getTouchDispatcher().getDispatchCount();
  changed = changed || steps != seenActionSteps_ || calls != seenSchedulerCalls_ ||
            touches != seenTouchDispatches_;
  seenActionSteps_ = steps;
  seenSchedulerCalls_ = calls;
  seenTouchDispatches_ = touches;
  const Size frame = view_.getFrameSize();
  const Rect viewport = view_.getViewportRect();
  changed = changed || frame != seenFrameSize_ || viewport != seenViewport_;
  seenFrameSize_ = frame;
  seenViewport_ = viewport;
  return changed;
}

void Director::mainLoop(float dt) {
  drewLastStep_ = false;
  // First, and in every state: work handed over by other threads (coins a host
  // reports, say) must not wait for the app to come back or be lost at the end.
  if (MainThreadQueue::current().drain() > 0) redrawNeeded_ = true;
  if (endRequested_) {
    purge();
    ended_ = true;
    return;
  }
  if (!animating_) {
    AutoreleasePool::current().drain();
    return;
  }
  deltaTime_ = dt;
  if (!paused_) {
    getActionManager().update(dt);
    getScheduler().update(dt);
  }
  if (next_) {
    setNextScene();
    redrawNeeded_ = true;
  }
  // Unseen, the changes are left to be taken by the first frame seen again.
  if (surfaceVisible_ && takeChanges() && running_ && drawHook_) {
    drawHook_(running_);
    drewLastStep_ = true;
    ++drawnFrames_;
  }
  ++totalFrames_;
  AutoreleasePool::current().drain();
}

double Director::secondsUntilNextStep() const {
  if (endRequested_ || MainThreadQueue::current().pendingCount() > 0) return 0;
  if (!animating_) return std::numeric_limits<double>::infinity();
  if (redrawNeeded_ || next_) return 0;
  if (paused_) return std::numeric_limits<double>::infinity();
  const double untilTimer = getScheduler().secondsUntilNextCall();
  if (!getActionManager().hasRunningActions()) return untilTimer;
  // Motion nobody sees needs no frame of its own; only where it ends matters.
  return surfaceVisible_ ? 0 : std::min(kUnseenStepSeconds, untilTimer);
}

void Director::setSurfaceVisible(bool visible) {
  if (visible && !surfaceVisible_) redrawNeeded_ = true;
  surfaceVisible_ = visible;
}

void Director::purge() {
  endRequested_ = false;
  if (next_) {
    next_->release();
    next_ = nullptr;
  }
  if (running_) {
    Scene* scene = running_;
    running_ = nullptr;
    if (scene->isRunning()) {
      scene->onExitTransitionDidStart();
      scene->onExit();
    }
    scene->cleanup();
    scene->release();
  }
  getTouchDispatcher().removeAllDelegates();
  getTouchDispatcher().setEnabled(true);
  getKeypadDispatcher().removeAllDelegates();
  paused_ = false;
  animating_ = true;
  surfaceVisible_ = true;
  totalFrames_ = 0;
  drawnFrames_ = 0;
  redrawNeeded_ = true;
  AutoreleasePool::current().drain();
}

void Director::dispatchBackKey() {
  redrawNeeded_ = true;
  if (!isInTransition()) getKeypadDispatcher().dispatchBackKey();
}

void Director::dispatchMenuKey() {
  redrawNeeded_ = true;
  if (!isInTransition()) getKeypadDispatcher().dispatchMenuKey();
}

void Director::dispatchKey(const KeyEvent& key) {
  if (!isInTransition()) getKeypadDispatcher().dispatchKey(key);
}

}  // namespace roost
