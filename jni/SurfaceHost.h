#pragma once

#include <memory>
#include <vector>

#include "GameApp.h"
#include "engine/host/StepClock.h"
#include "engine/input/TouchPhase.h"

namespace roost {
class Renderer;
}  // namespace roost

// What a host with a drawing surface of its own does to the game, on its
// rendering thread: the surface made (first time: the app starts; later:
// everything the lost context held is made again), resized, drawn frame by
// frame; touches in surface pixels by pointer id; the back key; going to the
// background and back. The Java natives forward to it one to one.
//
// All calls but postForeground come from one thread, the one that owns the
// drawing context; the engine's main thread is whichever thread that is.
class SurfaceHost {
 public:
  SurfaceHost();
  ~SurfaceHost();
  SurfaceHost(const SurfaceHost&) = delete;
  SurfaceHost& operator=(const SurfaceHost&) = delete;

  // Each creation of the drawing surface, with its size in pixels: the renderer
  // is made the first time, then GameApp::surfaceCreated launches the game or,
  // on a later surface, makes the lost context's programs and textures again.
  // A surface that comes after the game ended (the player quit and the host
  // kept the process for a new activity) launches the game afresh. Answers
  // whether drawing can go on.
  bool surfaceCreated(int width, int height);
  void surfaceChanged(int width, int height);
  bool hasStarted() const { return app_ != nullptr; }

  // One frame step of the director, drawn into the frame surface's back
  // buffer where it differs from the frame that buffer holds (all of it where
  // its age is unknown). Time since the previous frame as roost::StepClock
  // counts it, or exactly the fixed interval when one is set. Once the game has
  // ended (the player quit; the host is finishing) nothing is stepped or drawn
  // any more.
  void drawFrame();
  // After a frame: how long the host may wait before the next one is due
  // without missing a change (0: at once; infinity: until input or a
  // lifecycle event comes). A host that draws on demand asks for its next
  // frame then; input handed over meanwhile makes a frame due at once.
  double secondsUntilFrameDue() const;
  // Tests and tools: every frame advances time by `seconds`; 0 goes back to
  // real time.
  void setFixedFrameInterval(float seconds) { fixedInterval_ = seconds; }
  // Tests: the clock real time is read from (seconds); null for the steady clock.
  using Clock = double (*)();
  static void setClock(Clock clock);

  struct PixelTouch {
    int id;
    float x;
    float y;
  };
  // Fingers that changed together, in surface pixels.
  void touches(roost::TouchPhase phase, const std::vector<PixelTouch>& fingers);
  // The platform's repeat count of a key event: a held key repeats, and only
  // its first press (0) counts, as on the desktop.
  void backKey(int repeatCount);
  void menuKey(int repeatCount);
  void enterBackground();
  void enterForeground();
  // Any thread (the host's UI thread, before its rendering thread wakes): the
  // foreground is handled on the main thread at the start of the next frame
  // step, before that step draws. Touches nothing but the main-thread queue.
  void postForeground();

 private:
  float nextDelta();
  void inputArrived();
  // The game ended and a new surface came: the application goes, so that the
  // surface launches a new one, in a context with everything made again.
  void relaunch();

  std::unique_ptr<roost::Renderer> renderer_;
  std::unique_ptr<GameApp> app_;
  roost::StepClock stepClock_;
  bool inputPending_ = false;
  float fixedInterval_ = 0;
  bool background_ = false;
};
