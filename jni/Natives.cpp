// The library's entry points for the Java host: the load hook, the offers
// wall's callback, and the natives of org.morrow.EngineNatives that the host's
// renderer calls on its thread (nativeOnResume, from any thread, only posts).
#include <jni.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "HostBridge.h"
#include "JavaAudioEngine.h"
#include "JavaBridge.h"
#include "JavaHostApp.h"
#include "PackageAssets.h"
#include "SurfaceHost.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Director.h"

namespace {

// Made on first use, during JNI_OnLoad, and kept, so the pointer given to setHostApp stays valid.
JavaHostApp& javaHost() {
  static JavaHostApp host;
  return host;
}

// Made at the first surface; it lives as long as the process (the host never
// unloads the library).
SurfaceHost& surfaceHost() {
  // Held by a pointer that is not deleted, so the destructor, which reaches into the director,
  // does not run among the static destructors at exit.
  static SurfaceHost* host = new SurfaceHost();
  return *host;
}

// Touches as the host hands them over: parallel arrays of pointer ids and
// positions in surface pixels. Arrays of unequal length are cut to the shortest.
std::vector<SurfaceHost::PixelTouch> readTouches(JNIEnv* env, jintArray ids, jfloatArray xs,
                                                 jfloatArray ys) {
  std::vector<SurfaceHost::PixelTouch> fingers;
  // A null array gives no fingers, and SurfaceHost::touches ignores an empty list.
  if (!ids || !xs || !ys) return fingers;
  // With lengths 2, 2 and 1, one finger is read; the region copies below then stay inside all
  // three arrays.
  const jsize count =
      std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
  std::vector<jint> idValues(static_cast<size_t>(count));
  std::vector<jfloat> xValues(static_cast<size_t>(count));
  std::vector<jfloat> yValues(static_cast<size_t>(count));
  // The values are copied into our own buffers, so there is nothing to release back to Java.
  env->GetIntArrayRegion(ids, 0, count, idValues.data());
  env->GetFloatArrayRegion(xs, 0, count, xValues.data());
  env->GetFloatArrayRegion(ys, 0, count, yValues.data());
  // If a copy failed, the buffers may hold only their initial zeros, so no finger is reported
  // rather than one at the origin.
  if (roost::java::clearPendingException(env, "reading touches")) return fingers;
  for (jsize i = 0; i < count; ++i) {
    fingers.push_back({idValues[static_cast<size_t>(i)], xValues[static_cast<size_t>(i)],
                       yValues[static_cast<size_t>(i)]});
  }
  return fingers;
}

// The host's sound, installed before the game starts so that its preloads and
// first track go to it; the silent engine stays when the host has no player.
void openSound() {
  if (auto engine = JavaAudioEngine::open()) roost::AudioEngine::setCurrent(std::move(engine));
}

// Once the game has ended (the player quit), its sound ends with it: the
// player lets go of everything, and what could still be asked goes to silence.
void closeSoundOnceEnded() {
  if (roost::Director::current()->hasEnded() &&
      dynamic_cast<JavaAudioEngine*>(&roost::AudioEngine::current())) {
    roost::AudioEngine::setCurrent(nullptr);
  }
}

// Shared path of the four touch natives, which differ only in the phase: the Java arrays become a
// list, and the host converts it to design coordinates.
void touches(JNIEnv* env, roost::TouchPhase phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
  surfaceHost().touches(phase, readTouches(env, ids, xs, ys));
}

}  // namespace

extern "C" {

// Runs when Java loads the library, before its natives are called. The machine is stored first
// because the host app set next can do nothing without it. The version returned is the one
// currentEnv asks for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  roost::java::setVirtualMachine(vm);
  setHostApp(&javaHost());
  return JNI_VERSION_1_4;
}

// Java finds this function by its exported name, which spells package, class and method; renaming
// either side breaks the link. The amount goes straight to the host bridge without touching the
// surface host.
JNIEXPORT void JNICALL Java_org_morrow_OffersBridge_nativeEarnMoney(JNIEnv* /*env*/,
                                                                    jclass /*owner*/,
                                                                    jfloat coins) {
  earnMoneyFromHost(coins);
}

JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeSetPaths(JNIEnv* env, jclass,
                                                                    jstring resources,
                                                                    jstring data) {
  useResources(roost::java::toStdString(env, resources));
  roost::FileSystem* files = roost::FileSystem::current();
  files->setWritablePath(roost::java::toStdString(env, data));
  // As the desktop program does at start: the folder made, or one line saying
  // why nothing will be saved; stale temporary files of ended processes go.
  files->prepareWritablePath();
}

JNIEXPORT jboolean JNICALL Java_org_morrow_EngineNatives_nativeInit(JNIEnv*, jclass, jint width,
                                                                    jint height) {
  if (!surfaceHost().hasStarted()) openSound();
  return surfaceHost().surfaceCreated(width, height) ? JNI_TRUE : JNI_FALSE;
}

// Takes effect whether or not the game has started; a size of zero or less is logged and ignored.
JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeResize(JNIEnv*, jclass, jint width,
                                                                  jint height) {
  surfaceHost().surfaceChanged(width, height);
}

JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeRender(JNIEnv*, jclass) {
  surfaceHost().drawFrame();
  closeSoundOnceEnded();
}

JNIEXPORT jfloat JNICALL Java_org_morrow_EngineNatives_nativeSecondsUntilFrameDue(JNIEnv*, jclass) {
  return static_cast<jfloat>(surfaceHost().secondsUntilFrameDue());
}

// Any value above 0 replaces the clock for the frames that follow; other values leave real time in
// use.
JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeSetFixedFrameInterval(JNIEnv*, jclass,
                                                                                 jfloat seconds) {
  surfaceHost().setFixedFrameInterval(seconds);
}

// The three arrays are parallel: index i in each describes the same finger, its id tying this
// press to later moves and its end.
JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeTouchesBegin(JNIEnv* env, jclass,
                                                                        jintArray ids,
                                                                        jfloatArray xs,
                                                                        jfloatArray ys) {
  touches(env, roost::TouchPhase::Began, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeTouchesMove(JNIEnv* env, jclass,
                                                                       jintArray ids,
                                                                       jfloatArray xs,
                                                                       jfloatArray ys) {
  touches(env, roost::TouchPhase::Moved, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeTouchesEnd(JNIEnv* env, jclass,
                                                                      jintArray ids, jfloatArray xs,
                                                                      jfloatArray ys) {
  touches(env, roost::TouchPhase::Ended, ids, xs, ys);
}

// A cancel is passed on as its own phase, so the dispatcher can tell it from a finger lifted
// normally.
JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                         jintArray ids,
                                                                         jfloatArray xs,
                                                                         jfloatArray ys) {
  touches(env, roost::TouchPhase::Cancelled, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeBackKey(JNIEnv*, jclass,
                                                                   jint repeatCount) {
  surfaceHost().backKey(repeatCount);
}

JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeMenuKey(JNIEnv*, jclass,
                                                                   jint repeatCount) {
  surfaceHost().menuKey(repeatCount);
}

// Repeated pauses reach the game once: the host remembers that it is in the background.
JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeOnPause(JNIEnv*, jclass) {
  surfaceHost().enterBackground();
}

JNIEXPORT void JNICALL Java_org_morrow_EngineNatives_nativeOnResume(JNIEnv*, jclass) {
  surfaceHost().postForeground();
}

}  // extern "C"
