// Natives of org.morrow.test.ClockProbe: the clock the surface host reads
// real time from, set by the test, so that frames on demand are checked in
// time the test decides, not the machine's; a still screen, and a timer.
#include <jni.h>

#include <atomic>

#include "SurfaceHost.h"
#include "engine/base/Array.h"
#include "engine/node/Node.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

std::atomic<double> gSeconds{0};

double manualSeconds() {
  return gSeconds.load();
}

void holdStill(roost::Node* node) {
  if (!node) return;
  node->pauseSchedulerAndActions();
  const roost::Array* children = node->getChildren();
  for (size_t i = 0; children && i < children->count(); ++i) {
    holdStill(static_cast<roost::Node*>(children->objectAtIndex(i)));
  }
}

// The timer's node (retained) and what it saw: how long after it was set it ran (-1:
// not yet), and the frame steps from then to its call.
roost::Node* gTimerNode = nullptr;
float gTimerElapsed = -1;
long gTimerSteps = -1;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_morrow_test_ClockProbe_useManualClock(JNIEnv*, jclass) {
  SurfaceHost::setClock(manualSeconds);
}

JNIEXPORT void JNICALL Java_org_morrow_test_ClockProbe_setSeconds(JNIEnv*, jclass,
                                                                  jdouble seconds) {
  gSeconds.store(seconds);
}

// How far the director's last frame step advanced the game.
JNIEXPORT jfloat JNICALL Java_org_morrow_test_ClockProbe_lastStep(JNIEnv*, jclass) {
  return roost::Director::current()->getDeltaTime();
}

// The director paused (time stops for every action and timer, drawing goes
// on: a screen where nothing moves), or going on again.
JNIEXPORT void JNICALL Java_org_morrow_test_ClockProbe_pauseDirector(JNIEnv*, jclass,
                                                                     jboolean paused) {
  roost::Director* director = roost::Director::current();
  if (paused == JNI_TRUE) {
    director->pause();
  } else {
    director->resume();
  }
}

// Every node of the running scene stops its actions and timers; other timers
// (the music's) go on.
JNIEXPORT void JNICALL Java_org_morrow_test_ClockProbe_holdSceneStill(JNIEnv*, jclass) {
  holdStill(roost::Director::current()->getRunningScene());
}

// A timer of `delay` seconds on a node of its own in the running scene.
JNIEXPORT void JNICALL Java_org_morrow_test_ClockProbe_setTimer(JNIEnv*, jclass, jfloat delay) {
  roost::Scene* scene = roost::Director::current()->getRunningScene();
  if (!scene) return;
  if (gTimerNode) {
    gTimerNode->removeFromParent();
    gTimerNode->release();
  }
  gTimerNode = roost::Node::create();
  gTimerNode->retain();  // held here, so that it outlives a scene that goes
  scene->addChild(gTimerNode);
  gTimerElapsed = -1;
  const uint64_t setAt = roost::Director::current()->getTotalFrames();
  gTimerSteps = -1;
  gTimerNode->scheduleOnce(
      "test timer",
      [setAt](float elapsed) {
        gTimerElapsed = elapsed;
        gTimerSteps = static_cast<long>(roost::Director::current()->getTotalFrames() - setAt);
      },
      delay);
}

// {seconds from the timer's setting to its call (-1: not called), frame steps between}.
JNIEXPORT jfloatArray JNICALL Java_org_morrow_test_ClockProbe_timerCall(JNIEnv* env, jclass) {
  const jfloat facts[2] = {gTimerElapsed, static_cast<jfloat>(gTimerSteps)};
  jfloatArray array = env->NewFloatArray(2);
  if (array) env->SetFloatArrayRegion(array, 0, 2, facts);
  return array;
}

}  // extern "C"
