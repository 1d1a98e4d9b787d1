/*
 * Translates SDL events into calls on the director, the touch dispatcher and the application.
 * handle() first tries an event as a visibility report, then sorts it by type. Mouse and finger
 * input both end in touch(), which converts frame pixels to design coordinates; finger() scales by
 * the view's frame size, which updateFrameSize() sets. The flags background_ and closing_ let
 * repeated window events through only once.
 */
#include "WindowSession.h"

#include <optional>

#include "Drawing.h"
#include "WindowHost.h"
#include "WindowVisibility.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/input/KeyEvent.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace {

// Finger ids count up from 1, so the mouse never shares a touch id with a finger.
constexpr int kMouseTouchId = 0;

// Held keys repeat only where a repeat means more of the same: moving and
// taking birds back.
bool repeats(const roost::KeyEvent& key) {
  switch (key.code) {
    case roost::KeyCode::Left:
    case roost::KeyCode::Right:
    case roost::KeyCode::Up:
    case roost::KeyCode::Down:
    case roost::KeyCode::Tab:
    case roost::KeyCode::Backspace:
      return true;
    // Other keys act once per press, however long they are held.
    default:
      return false;
  }
}

}  // namespace

void WindowSession::updateFrameSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  roost::Director::current()->getView().setFrameSize(
      {static_cast<float>(width), static_cast<float>(height)});
}

void WindowSession::touch(int id, roost::TouchPhase phase, float frameX, float frameY) {
  roost::Director* director = roost::Director::current();
  const roost::Vec2 point = director->getView().frameToDesign({frameX, frameY});
  director->getTouchDispatcher().handleTouch(id, phase, point);
}

// Mouse positions are in window units; the frame is in drawable pixels.
void WindowSession::mouse(roost::TouchPhase phase, int windowX, int windowY) {
  int windowWidth = 0;
  int windowHeight = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GL_GetDrawableSize(window_, &pixelWidth, &pixelHeight);
  // With an 800 unit wide window drawn at 1600 pixels the scale is 2, so a click at x 100 lands at
  // frame x 200. A window size of zero falls back to 1 instead of dividing by zero.
  const float scaleX = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1;
  const float scaleY = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1;
  touch(kMouseTouchId, phase, static_cast<float>(windowX) * scaleX,
        static_cast<float>(windowY) * scaleY);
}

void WindowSession::finger(const SDL_TouchFingerEvent& event, roost::TouchPhase phase) {
  auto found = fingerIds_.find(event.fingerId);
  if (found == fingerIds_.end()) {
    // A move or lift without a recorded start is dropped, so no touch id begins in the middle of a
    // gesture.
    if (phase != roost::TouchPhase::Began) return;
    // Ids are not reused: a finger that lifts and comes down again gets the next number.
    found = fingerIds_.emplace(event.fingerId, nextFingerId_++).first;
  }
  const int id = found->second;
  // The id was copied out above because erasing invalidates the iterator.
  if (roost::isFinalPhase(phase)) fingerIds_.erase(found);
  const roost::Size frame = roost::Director::current()->getView().getFrameSize();
  // SDL gives finger positions as fractions of the window: 0.5 on a frame 1600 wide is 800.
  touch(id, phase, event.x * frame.width, event.y * frame.height);
}

void WindowSession::enterBackground() {
  // Minimising and hiding may both be reported for one change; the application hears of it once.
  if (background_) return;
  background_ = true;
  app_.applicationDidEnterBackground();
}

void WindowSession::close() {
  if (closing_) return;
  // Set before the calls below, so that a close() made from within them returns at once.
  closing_ = true;
  enterBackground();
  roost::Director::current()->end();
}

void WindowSession::enterForeground() {
  // Also drops the shown event of a window that was never in the background.
  if (!background_) return;
  background_ = false;
  app_.applicationWillEnterForeground();
}

void WindowSession::key(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  roost::Director* director = roost::Director::current();
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    // Repeats are dropped, so holding the key goes back only one step.
    if (!event.repeat) director->dispatchBackKey();
  } else if (code == SDLK_MENU) {
    if (!event.repeat) director->dispatchMenuKey();
  } else if (code == SDLK_F3) {
    if (!event.repeat) display_.setShown(!display_.isShown());
  } else if (const auto key = keyEventForSdlKey(code, event.keysym.mod)) {
    if (!event.repeat || repeats(*key)) director->dispatchKey(*key);
  }
}

bool WindowSession::handle(const SDL_Event& event) {
  if (closing_) return false;
  if (const std::optional<bool> seen = window_visibility::fromEvent(event)) {
    roost::Director* director = roost::Director::current();
    // Partly covered and fully visible both read as true, so only a real change is logged and
    // passed on.
    if (*seen != director->isSurfaceVisible()) {
      roost::log(*seen ? "window: seen again" : "window: fully covered, frames not drawn");
      director->setSurfaceVisible(*seen);
    }
    return true;
  }
  switch (event.type) {
    case SDL_QUIT:
      close();
      return false;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          close();
          return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          updateFrameSize();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // What was shown may be gone (uncovered, or the window system lost it).
          roost::Director::current()->setNeedsRedraw();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          enterBackground();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          enterForeground();
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      enterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      enterForeground();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches, marked with this id; taking them would deliver
      // a finger twice.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        mouse(roost::TouchPhase::Began, event.button.x, event.button.y);
      }
      break;
    case SDL_MOUSEMOTION:
      // Movement counts as a touch only while the left button is held; hovering is ignored.
      if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
        mouse(roost::TouchPhase::Moved, event.motion.x, event.motion.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release needs a press seen here, so that Ended never comes without Began.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
          mouseDown_) {
        mouseDown_ = false;
        mouse(roost::TouchPhase::Ended, event.button.x, event.button.y);
      }
      break;
    case SDL_FINGERDOWN:
      finger(event.tfinger, roost::TouchPhase::Began);
      break;
    case SDL_FINGERMOTION:
      finger(event.tfinger, roost::TouchPhase::Moved);
      break;
    case SDL_FINGERUP:
      finger(event.tfinger, roost::TouchPhase::Ended);
      break;
    case SDL_KEYDOWN:
      key(event.key);
      break;
    default:
      break;
  }
  return true;
}
