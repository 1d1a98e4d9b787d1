#include "WindowHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AutoPlayer.h"
#include "DesktopApp.h"
#include "Drawing.h"
#include "DriverWarmUp.h"
#include "MenuLayer.h"
#include "Options.h"
#include "QuitSignal.h"
#include "WindowSession.h"
#include "WindowVisibility.h"
#include "engine/base/Log.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SdlLog.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/MainThreadQueue.h"

namespace {

constexpr int kStartWidth = 800;
constexpr int kStartHeight = 480;
constexpr int kSmallestTextDesignPixels = 18;
constexpr int kLeastLegiblePixels = 12;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kLongestSleepMs = 250;
constexpr const char* kTitle = "Perch";
constexpr const char* kIconPicture = "Images/icon.png";
// The folder of Mesa's drivers (dri/swrast_dri.so and the like).
constexpr const char* kDriverFolder = "/dri/";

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
  roost::FileSystem* files = roost::FileSystem::current();
  const roost::FileRead file = files->readResource(kIconPicture);
  SDL_RWops* stream = file.read()
                          ? SDL_RWFromConstMem(file.data.data(), static_cast<int>(file.data.size()))
                          : nullptr;
  SDL_Surface* icon = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!icon) {
    roost::logWarning("no window icon %s: %s", files->fullPathForFilename(kIconPicture).c_str(),
                      file.read() ? IMG_GetError() : file.reason.c_str());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// Mesa's driver, which the window's context loaded, stays loaded to the end of
// the process. The driver holds blocks that it never frees from its own data;
// unloaded when the window closes, that data goes, and the leak checker of a
// sanitizer build reports the blocks with no library to name, so that no
// suppression could tell them from the program's own leaks.
void keepTheDriverLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* found) {
        const std::string name = library->dlpi_name ? library->dlpi_name : "";
        if (name.find(kDriverFolder) != std::string::npos) {
          static_cast<std::vector<std::string>*>(found)->push_back(name);
        }
        return 0;
      },
      &drivers);
  // Opened once more and never closed, and marked never to be unloaded.
  for (const std::string& driver : drivers) {
    dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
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
  WindowSize least = minimumWindowSize(kStartWidth, kStartHeight);
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    size = windowSizeForDisplay(usable.w, usable.h);
    least = minimumWindowSize(usable.w, usable.h);
  }
  roost::log("window: %d x %d, at least %d x %d", size.width, size.height, least.width,
             least.height);
  sdl->window = SDL_CreateWindow(
      kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl->window) {
    std::fprintf(stderr, "perch: no window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(sdl->window, least.width, least.height);
  sdl->context = SDL_GL_CreateContext(sdl->window);
  if (!sdl->context) {
    std::fprintf(stderr, "perch: no OpenGL ES 2.0 context: %s\n", SDL_GetError());
    return false;
  }
  keepTheDriverLoaded();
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

WindowSize minimumWindowSize(int usableWidth, int usableHeight) {
  // Rounded up, so that the scale reaches the legible size.
  const auto scaled = [](int length) {
    return (length * kLeastLegiblePixels + kSmallestTextDesignPixels - 1) /
           kSmallestTextDesignPixels;
  };
  const WindowSize legible{scaled(kStartWidth), scaled(kStartHeight)};
  const WindowSize first = windowSizeForDisplay(usableWidth, usableHeight);
  return {std::min(legible.width, first.width), std::min(legible.height, first.height)};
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
    case SDLK_F1:
      return KeyEvent::of(KeyCode::Help);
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
  uint64_t frames = 0;  // drawn and shown
  std::chrono::steady_clock::time_point shownFirst = started;
  double longestStep = 0.1;
  // A close asks the director to end, whichever wait below took its event; the
  // step after it tears the scenes down, and the loop ends there, with no frame
  // shown or waited for after it.
  while (!director->hasEnded()) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event)) session.handle(event);
    if (quit_signal::requested()) session.close();
    // Real time between frames, but never a leap that would jump animations;
    // after a sleep with nothing moving, the whole time slept is one step, so
    // that timers keep real time.
    const double dt = std::min(longestStep, static_cast<double>(frameStart - last) * tick);
    last = frameStart;
    longestStep = 0.1;
    if (player && !session.isClosing()) player->step();
    director->mainLoop(static_cast<float>(dt));
    if (director->hasEnded()) break;
    if (director->drewLastStep()) {
      SDL_GL_SwapWindow(sdl.window);
      // The pictures of the first scene are on the GPU now; the buffers they
      // were decoded into, on threads of their own, stay with those threads'
      // heaps unless handed back.
      if (++frames == 1) {
        shownFirst = std::chrono::steady_clock::now();
        roost::log("window: the first frame is shown");
        malloc_trim(0);
        // Not worth holding up the first frame for.
        setWindowIcon(sdl.window);
      }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // Nothing to step before the next timer (or ever): sleep until an event
    // comes or the timer is due. The automatic player acts every frame. A quit
    // signal raises no event, so the sleep is cut short often enough to see it.
    // A close asked for is due at once.
    const double idle = player ? 0 : director->secondsUntilNextStep();
    if (idle > kFrameSeconds) {
      const double waitMs = std::min(idle * 1000, kLongestSleepMs);
      if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(waitMs)))) session.handle(event);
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
