#pragma once

#include <SDL.h>

#include <map>

#include "engine/input/TouchPhase.h"

namespace roost {
class Application;
}
namespace drawing {
class DebugDisplay;
}

// The window's events and input, turned into what the phone host would
// deliver. A close of the window (or SDL's quit) is answered where its event
// is handled, whichever wait of the run loop took it: the app goes to the
// background, so that a running round is paused and saved, and the director
// is asked to end at its next step. Events after that are ignored.
class WindowSession {
 public:
  WindowSession(SDL_Window* window, roost::Application& app, drawing::DebugDisplay& display)
      : window_(window), app_(app), display_(display) {}

  // Handles one event; false once the program is closing.
  bool handle(const SDL_Event& event);
  // The end of the program by the window or a signal, once: first to the
  // background, then the director ends.
  void close();
  bool isClosing() const { return closing_; }
  void updateFrameSize();

 private:
  void touch(int id, roost::TouchPhase phase, float frameX, float frameY);
  void mouse(roost::TouchPhase phase, int windowX, int windowY);
  void finger(const SDL_TouchFingerEvent& event, roost::TouchPhase phase);
  void key(const SDL_KeyboardEvent& event);
  void enterBackground();
  void enterForeground();

  SDL_Window* window_;
  roost::Application& app_;
  drawing::DebugDisplay& display_;
  bool mouseDown_ = false;
  bool background_ = false;
  bool closing_ = false;
  std::map<SDL_FingerID, int> fingerIds_;  // SDL's finger ids → touch ids from 1
  int nextFingerId_ = 1;
};
