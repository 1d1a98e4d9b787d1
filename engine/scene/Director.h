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
//  4. the scene is drawn through the draw hook, if one is installed and
//     something may have changed since the last frame drawn (below);
//  5. the release pool is drained.
// While animation is stopped (the app is in the background) a step does nothing
// but run the posted tasks and drain the pool: no time passes for the game and
// nothing is drawn. Purging leaves posted tasks queued.
//
// Frames are drawn only when the picture may differ from the last one drawn:
// everything the game shows changes in response to the engine's frame loop
// (posted tasks, touches and keys, action steps, per-frame updates and timers,
// scene switches), so a step in which none of these happened, with the same
// view, draw hook and scene, shows the same picture and draws nothing. This
// errs on the side of drawing (a timer that changes nothing still draws a
// frame) and never skips a change. `setNeedsRedraw` is for changes from
// outside (a window uncovered, say). `secondsUntilNextStep` tells a host how
// long it may sleep before the next step changes anything.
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

  // The next step draws a frame, whatever changed.
  void setNeedsRedraw() { redrawNeeded_ = true; }
  // Whether the last step drew a frame, and frames drawn since the last purge.
  bool drewLastStep() const { return drewLastStep_; }
  uint64_t getDrawnFrames() const { return drawnFrames_; }
  // How long a host may wait before the next step without missing a change:
  // 0 while anything moves or a frame is owed (running actions, per-frame
  // updates, a pending scene, posted tasks, a redraw asked for), else the time
  // until the next timer is due (infinity when none). Input that arrives
  // meanwhile is a reason to step at once, which the host knows best.
  double secondsUntilNextStep() const;

  // Whether the host's surface can be seen (a window fully covered by others
  // cannot). While it cannot, steps advance the game as ever but draw nothing,
  // and nothing moving needs a step more often than `kUnseenStepSeconds`; the
  // first step after it can be seen again draws.
  void setSurfaceVisible(bool visible);
  bool isSurfaceVisible() const { return surfaceVisible_; }
  static constexpr double kUnseenStepSeconds = 0.1;

  void stopAnimation() { animating_ = false; }
  void startAnimation() {
    if (!animating_) redrawNeeded_ = true;
    animating_ = true;
  }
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

  void setDrawHook(DrawHook hook) {
    drawHook_ = std::move(hook);
    redrawNeeded_ = true;
  }
  uint64_t getTotalFrames() const { return totalFrames_; }
  float getDeltaTime() const { return deltaTime_; }
  float getAnimationInterval() const { return animationInterval_; }
  void setAnimationInterval(float seconds) { animationInterval_ = seconds; }

 private:
  Director() = default;
  void setNextScene();
  // Whether anything that may change the picture happened since the last check.
  bool takeChanges();

  View view_;
  Scene* running_ = nullptr;  // retained
  Scene* next_ = nullptr;     // retained
  DrawHook drawHook_;
  bool animating_ = true;
  bool paused_ = false;
  bool endRequested_ = false;
  bool ended_ = false;
  uint64_t totalFrames_ = 0;
  uint64_t drawnFrames_ = 0;
  bool redrawNeeded_ = true;
  bool drewLastStep_ = false;
  bool surfaceVisible_ = true;
  // What the last check saw, to tell a change from the same.
  uint64_t seenActionSteps_ = 0;
  uint64_t seenSchedulerCalls_ = 0;
  uint64_t seenTouchDispatches_ = 0;
  Size seenFrameSize_;
  Rect seenViewport_;
  float deltaTime_ = 0;
  float animationInterval_ = 1.0f / 60;
};

}  // namespace roost
