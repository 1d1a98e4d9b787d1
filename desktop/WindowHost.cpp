#include "WindowHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "AutoPlayer.h"
#include "DesktopApp.h"
#include "Drawing.h"
#include "DriverWarmUp.h"
#include "MenuLayer.h"
#include "Options.h"
#include "QuitSignal.h"
#include "WindowVisibility.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SdlLog.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/MainThreadQueue.h"

namespace {

constexpr int kStartWidth = 800;
constexpr int kStartHeight = 480;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kLongestSleepMs = 250;
constexpr int kMouseTouchId = 0;
constexpr const char* kTitle = "Perch";
constexpr const char* kIconPicture = "Images/icon.png";

// Window events and input, turned into what the phone host would deliver.
class WindowSession {
 public:
  WindowSession(SDL_Window* window, roost::Application& app, drawing::DebugDisplay& display)
      : window_(window), app_(app), display_(display) {}

  // Handles one event; false when the program should end.
  bool handle(const SDL_Event& event);
  // The end of the program by the window or a signal: first to the background,
  // so that a running round is paused and saved.
  void close();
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
  std::map<SDL_FingerID, int> fingerIds_;  // SDL's finger ids → touch ids from 1
  int nextFingerId_ = 1;
};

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
  const float scaleX = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1;
  const float scaleY = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1;
  touch(kMouseTouchId, phase, static_cast<float>(windowX) * scaleX,
        static_cast<float>(windowY) * scaleY);
}

void WindowSession::finger(const SDL_TouchFingerEvent& event, roost::TouchPhase phase) {
  auto found = fingerIds_.find(event.fingerId);
  if (found == fingerIds_.end()) {
    if (phase != roost::TouchPhase::Began) return;
    found = fingerIds_.emplace(event.fingerId, nextFingerId_++).first;
  }
  const int id = found->second;
  if (roost::isFinalPhase(phase)) fingerIds_.erase(found);
  const roost::Size frame = roost::Director::current()->getView().getFrameSize();
  touch(id, phase, event.x * frame.width, event.y * frame.height);
}

void WindowSession::enterBackground() {
  if (background_) return;
  background_ = true;
  app_.applicationDidEnterBackground();
}

void WindowSession::close() {
  enterBackground();
  roost::Director::current()->end();
}

void WindowSession::enterForeground() {
  if (!background_) return;
  background_ = false;
  app_.applicationWillEnterForeground();
}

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
    default:
      return false;
  }
}

void WindowSession::key(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  roost::Director* director = roost::Director::current();
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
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
  if (const std::optional<bool> seen = window_visibility::fromEvent(event)) {
    roost::Director* director = roost::Director::current();
    if (*seen != director->isSurfaceVisible()) {
      roost::log(*seen ? "window: seen again" : "window: fully covered, frames not drawn");
      director->setSurfaceVisible(*seen);
    }
    return true;
  }
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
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
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        mouse(roost::TouchPhase::Began, event.button.x, event.button.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
        mouse(roost::TouchPhase::Moved, event.motion.x, event.motion.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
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

struct SdlWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~SdlWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// The icon from the resources; the window manager's own without it.
void setWindowIcon(SDL_Window* window) {
  const std::string path = roost::FileSystem::current()->fullPathForFilename(kIconPicture);
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) {
    roost::logWarning("no window icon %s: %s", path.c_str(), IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// `whileItOpens` starts work on other threads once the window system is set up.
bool openWindow(SdlWindow* sdl, const std::function<void()>& whileItOpens) {
  DriverWarmUp warmUp;
  roost::routeSdlLogToEngineLog();
  // Touches stay touches and the mouse stays one touch: no synthesised copies.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "perch: no video: %s\n", SDL_GetError());
    return false;
  }
  // After SDL's set-up, which may fork (D-Bus starting a session bus): under
  // the sanitizers a child forked while other threads allocate can hang. Opening
  // the window leaves time enough for the work anyway.
  whileItOpens();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  WindowSize size{kStartWidth, kStartHeight};
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = windowSizeForDisplay(usable.w, usable.h);
  roost::log("window: %d x %d", size.width, size.height);
  sdl->window = SDL_CreateWindow(
      kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl->window) {
    std::fprintf(stderr, "perch: no window: %s\n", SDL_GetError());
    return false;
  }
  sdl->context = SDL_GL_CreateContext(sdl->window);
  if (!sdl->context) {
    std::fprintf(stderr, "perch: no OpenGL ES 2.0 context: %s\n", SDL_GetError());
    return false;
  }
  warmUp.finish();
  // Vsync where the display has it; the loop below paces the frames anyway.
  SDL_GL_SetSwapInterval(1);
  roost::log("OpenGL: %s", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return true;
}

// Whether what was drawn into the back buffer is still there after a swap, so
// that a frame need only be drawn where it differs from the last: two frames
// cleared to colours of their own are swapped and read back. Where swaps
// exchange buffers instead, the first read finds the other buffer.
bool swapsKeepTheBackBuffer(SDL_Window* window) {
  const GLubyte colors[2][3] = {{1, 2, 3}, {3, 2, 1}};
  glDisable(GL_SCISSOR_TEST);
  for (const GLubyte* color : colors) {
    glClearColor(color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    GLubyte pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    if (pixel[0] != color[0] || pixel[1] != color[1] || pixel[2] != color[2]) return false;
  }
  return true;
}

}  // namespace

WindowSize windowSizeForDisplay(int usableWidth, int usableHeight) {
  if (usableWidth >= kStartWidth && usableHeight >= kStartHeight) {
    return {kStartWidth, kStartHeight};
  }
  const double scale = std::min(static_cast<double>(std::max(usableWidth, 1)) / kStartWidth,
                                static_cast<double>(std::max(usableHeight, 1)) / kStartHeight);
  return {std::max(1, static_cast<int>(kStartWidth * scale)),
          std::max(1, static_cast<int>(kStartHeight * scale))};
}

std::optional<roost::KeyEvent> keyEventForSdlKey(int32_t keycode, uint16_t modifiers) {
  using roost::KeyCode;
  using roost::KeyEvent;
  if (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return std::nullopt;
  switch (keycode) {
    case SDLK_LEFT:
      return KeyEvent::of(KeyCode::Left);
    case SDLK_RIGHT:
      return KeyEvent::of(KeyCode::Right);
    case SDLK_UP:
      return KeyEvent::of(KeyCode::Up);
    case SDLK_DOWN:
      return KeyEvent::of(KeyCode::Down);
    case SDLK_TAB:
      return KeyEvent::of(KeyCode::Tab, (modifiers & KMOD_SHIFT) != 0);
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return KeyEvent::of(KeyCode::Enter);
    case SDLK_SPACE:
      return KeyEvent::of(KeyCode::Space);
    case SDLK_BACKSPACE:
      return KeyEvent::of(KeyCode::Backspace);
    case SDLK_KP_0:
      return KeyEvent::typed('0');
    default:
      break;
  }
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) {
    return KeyEvent::typed(static_cast<char>('1' + (keycode - SDLK_KP_1)));
  }
  // SDL's codes of the printable keys are their characters, letters in lower case.
  if (keycode > ' ' && keycode < 0x7f) return KeyEvent::typed(static_cast<char>(keycode));
  return std::nullopt;
}

bool hasDisplay() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void printNoDisplayHint() {
  std::fprintf(stderr,
               "perch: no display to open a window on. Run it under a virtual display:\n"
               "  xvfb-run -a build/release/desktop/perch\n"
               "or without any window, drawing offscreen:\n"
               "  build/release/desktop/perch --frames 120 --screenshot out.png\n");
}

int runWindow(const DesktopOptions& options, std::chrono::steady_clock::time_point started) {
  drawing::preferOneRasterizerThread();
  SdlWindow sdl;
  // The menu's pictures are decoded on threads of their own meanwhile.
  if (!openWindow(&sdl, [&options] {
        if (!options.demo) MenuLayer::prefetchPictures();
      })) {
    printNoDisplayHint();
    return 2;
  }
  auto renderer = std::make_unique<roost::Renderer>();
  if (!renderer->isReady()) {
    std::fprintf(stderr, "perch: the drawing programs did not build\n");
    return 1;
  }
  if (!window_visibility::watch(sdl.window)) {
    roost::log("window: whether it is covered is not reported here");
  }
  const bool keeps = swapsKeepTheBackBuffer(sdl.window);
  renderer->setKeepsLastFrame(keeps);
  roost::log(keeps ? "window: swaps keep the back buffer; frames are drawn where they change"
                   : "window: swaps do not keep the back buffer; every frame is drawn whole");
  roost::Director* director = roost::Director::current();
  DesktopApp app(options.seed, DesktopApp::Sound::On,
                 options.demo ? DesktopApp::Opening::Demo : DesktopApp::Opening::Menu);
  std::unique_ptr<AutoPlayer> player = makeAutoPlayer(options);
  drawing::DebugDisplay display(options.stats);
  WindowSession session(sdl.window, app, display);
  session.updateFrameSize();
  drawing::drawDirectorFramesWith(renderer.get(), &display);
  if (!app.run()) {
    std::fprintf(stderr, "perch: the app did not launch\n");
    drawing::releaseScenesAndPictures();
    return 1;
  }

  // Work posted from other threads (the sound device opened, coins reported)
  // wakes the loop from its sleep.
  const Uint32 wakeEvent = SDL_RegisterEvents(1);
  if (wakeEvent != static_cast<Uint32>(-1)) {
    roost::MainThreadQueue::current().setWakeHandler([wakeEvent] {
      SDL_Event wake{};
      wake.type = wakeEvent;
      SDL_PushEvent(&wake);
    });
  }

  const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  const auto period = static_cast<Uint64>(kFrameSeconds / tick);
  const Uint64 loopStarted = SDL_GetPerformanceCounter();
  Uint64 last = loopStarted;
  // Frames start on a fixed schedule, so that waits rounded to whole
  // milliseconds still average 60 frames per second.
  Uint64 nextFrame = last + period;
  bool running = true;
  uint64_t frames = 0;  // drawn and shown
  std::chrono::steady_clock::time_point shownFirst = started;
  double longestStep = 0.1;
  while (running && !director->hasEnded()) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (!session.handle(event)) running = false;
    }
    if (!running || quit_signal::requested()) session.close();
    // Real time between frames, but never a leap that would jump animations;
    // after a sleep with nothing moving, the whole time slept is one step, so
    // that timers keep real time.
    const double dt = std::min(longestStep, static_cast<double>(frameStart - last) * tick);
    last = frameStart;
    longestStep = 0.1;
    if (player) player->step();
    director->mainLoop(static_cast<float>(dt));
    if (director->drewLastStep() && !director->hasEnded()) {
      SDL_GL_SwapWindow(sdl.window);
      // The pictures of the first scene are on the GPU now; the buffers they
      // were decoded into, on threads of their own, stay with those threads'
      // heaps unless handed back.
      if (++frames == 1) {
        shownFirst = std::chrono::steady_clock::now();
        malloc_trim(0);
        // Not worth holding up the first frame for.
        setWindowIcon(sdl.window);
      }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // Nothing to step before the next timer (or ever): sleep until an event
    // comes or the timer is due. The automatic player acts every frame. A quit
    // signal raises no event, so the sleep is cut short often enough to see it.
    const double idle = player ? 0 : director->secondsUntilNextStep();
    if (idle > kFrameSeconds && running && !director->hasEnded()) {
      const double waitMs = std::min(idle * 1000, kLongestSleepMs);
      if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(waitMs)))) {
        if (!session.handle(event)) running = false;
      }
      longestStep =
          std::max(longestStep, static_cast<double>(SDL_GetPerformanceCounter() - last) * tick);
      nextFrame = SDL_GetPerformanceCounter() + period;
      continue;
    }
    if (now < nextFrame) {
      SDL_Delay(static_cast<Uint32>(static_cast<double>(nextFrame - now) * tick * 1000));
      nextFrame += period;
    } else {
      nextFrame = now + period;  // late: start again from now rather than rush
    }
  }
  roost::MainThreadQueue::current().setWakeHandler(nullptr);
  const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - loopStarted) * tick;
  drawing::releaseScenesAndPictures();
  renderer.reset();
  if (seconds > 0 && (options.stats || options.verbose)) {
    std::printf("perch: %llu frames in %.1f s (%.1f per second)\n",
                static_cast<unsigned long long>(frames), seconds,
                static_cast<double>(frames) / seconds);
    if (frames > 0) {
      std::printf("perch: the first frame was shown %.1f ms after the program started\n",
                  std::chrono::duration<double, std::milli>(shownFirst - started).count());
    }
  }
  return 0;
}
