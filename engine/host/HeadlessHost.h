#pragma once

#include <cstdint>

#include "engine/input/KeyEvent.h"
#include "engine/math/Geometry.h"

namespace roost {

class Application;
class Scene;

// Stands in for the phone host without a window: time advances in fixed frames
// only when asked, touches and keys are injected as the platform would deliver
// them (between frames), and the app can be sent to the background and back.
// Tests and tools drive the game through it; nothing depends on the wall clock.
//
// Destroying the host tears the director down, so the next host starts clean.
class HeadlessHost {
 public:
  explicit HeadlessHost(Size framePixels = {800, 480}, float frameInterval = 1.0f / 60);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // The first creation of the drawing surface: the view gets the frame size and
  // the application is run (its launch handler). Answers what the launch answered.
  bool launch(Application& application);

  void advanceFrames(int frames);
  // Enough whole frames to cover `seconds` (a frame that ends within a
  // thousandth of a frame past the mark counts as reaching it).
  void advanceTime(float seconds);
  float getFrameInterval() const { return frameInterval_; }
  uint64_t getFramesRun() const { return framesRun_; }

  // Touches by finger id at design-space points.
  void touchDown(int id, Vec2 point);
  void touchMove(int id, Vec2 point);
  void touchUp(int id, Vec2 point);
  void touchCancel(int id, Vec2 point);

  void pressBack();
  void pressMenu();
  // A key of a keyboard, as the desktop window hands it on.
  void pressKey(const KeyEvent& key);

  void enterBackground();
  void enterForeground();
  bool isInBackground() const { return background_; }

  Scene* getRunningScene() const;

 private:
  Application* application_ = nullptr;
  float frameInterval_;
  uint64_t framesRun_ = 0;
  bool background_ = false;
};

}  // namespace roost
