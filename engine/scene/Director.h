#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Geometry.h"
#include "engine/view/View.h"

namespace roost {

class ActionManager;
class KeypadDispatcher;
struct KeyEvent;
class Node;
class Scene;
class Scheduler;
class TouchDispatcher;

// Runs the scenes and drives every frame.
//
// One frame step (`mainLoop`), in this order:
//  1. the tasks posted to the main-thread queue run (MainThreadQueue), whatever
//     the director's state;
//  2. running actions, then per-frame updates and timers, advance by dt
//     (unless the director is paused);
//  3. a scene set by `runWithScene` or `replaceScene` takes over: the old one
//     leaves (and is cleaned up), the new one enters;
//  4. the scene is drawn through the draw hook, if one is installed;
//  5. the release pool is drained.
// While animation is stopped (the app is in the background) a step does nothing
// but run the posted tasks and drain the pool: no time passes for the game and
// nothing is drawn. Purging leaves posted tasks queued.
//
// A transition is itself a scene: while it runs it owns the entering and the
// leaving of the two scenes it joins (see TransitionScene).
class Director {
 public:
  using DrawHook = std::function<void(Node* scene)>;

  static Director* current();

  View& getView() { return view_; }
  const View& getView() const { return view_; }
  // The design size once set, else the frame size.
  Size getWinSize() const;
  // The shown area always starts at the origin of the design space.
  Vec2 getVisibleOrigin() const { return {}; }

  Scheduler& getScheduler() const;
  ActionManager& getActionManager() const;
  TouchDispatcher& getTouchDispatcher() const;
  KeypadDispatcher& getKeypadDispatcher() const;

  // The first scene; it takes over at the next frame step.
  void runWithScene(Scene* scene);
  // Replaces the running scene at the next frame step (or starts with it when
  // nothing runs yet). The scene replaced last wins if called twice in a frame.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_; }
  Scene* getNextScene() const { return next_; }
  bool isInTransition() const;

  void mainLoop(float dt);

  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // Pausing stops time for actions and timers but keeps drawing.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // Asks the program to end: the next frame step tears everything down.
  void end() { endRequested_ = true; }
  bool hasEnded() const { return ended_; }
  // Tears down now: the running scene leaves and is cleaned up, every handler
  // and timer is dropped and the pool drained. The director can run a new
  // scene afterwards (tests do).
  void purge();

  // The back key goes to the layers that listen for it, except while a
  // transition runs (neither scene is fully there).
  void dispatchBackKey();
  void dispatchMenuKey();
  // The keyboard's other keys, the same way.
  void dispatchKey(const KeyEvent& key);

  void setDrawHook(DrawHook hook) { drawHook_ = std::move(hook); }
  uint64_t getTotalFrames() const { return totalFrames_; }
  float getDeltaTime() const { return deltaTime_; }
  float getAnimationInterval() const { return animationInterval_; }
  void setAnimationInterval(float seconds) { animationInterval_ = seconds; }

 private:
  Director() = default;
  void setNextScene();

  View view_;
  Scene* running_ = nullptr;  // retained
  Scene* next_ = nullptr;     // retained
  DrawHook drawHook_;
  bool animating_ = true;
  bool paused_ = false;
  bool endRequested_ = false;
  bool ended_ = false;
  uint64_t totalFrames_ = 0;
  float deltaTime_ = 0;
  float animationInterval_ = 1.0f / 60;
};

}  // namespace roost
