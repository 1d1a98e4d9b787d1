/*
 * Runs the game or the drawing demo without a window and measures it. A normal pass of the loop
 * delivers the scripted inputs due, lets the automatic player act, advances the host by one step
 * and reads the renderer's counters and the CPU clocks. The summary, the screenshot and the exit
 * status follow from what the loop gathered. Context, renderer and host are built in that order
 * and taken down in reverse, because the later ones draw through the earlier.
 */
#include "HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "AutoPlayer.h"
#include "DesktopApp.h"
#include "Drawing.h"
#include "Options.h"
#include "QuitSignal.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/GL.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/RgbaImage.h"
#include "engine/scene/Director.h"
#include "engine/widgets/FrameStats.h"

namespace {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 480;
constexpr int kTapTouchId = 1;

// The scripted inputs due just before frame `frame` (from 1), in their order.
// Answers whether the window is closed then.
bool deliverInputs(const DesktopOptions& options, int frame, roost::HeadlessHost* host) {
  // A close does not cut the walk short: the frame's other inputs are still delivered, whichever
  // side of it they stand on.
  bool close = false;
  for (const ScriptedInput& input : options.inputs) {
    if (input.frame != frame) continue;
    switch (input.kind) {
      case ScriptedInput::Kind::Back:
        host->pressBack();
        break;
      case ScriptedInput::Kind::Key:
        host->pressKey(input.key);
        break;
      case ScriptedInput::Kind::Tap:
        // Finger down and up arrive with no frame between them, so the whole tap falls before the
        // frame.
        host->touchDown(kTapTouchId, {input.x, input.y});
        host->touchUp(kTapTouchId, {input.x, input.y});
        break;
      case ScriptedInput::Kind::Close:
        close = true;
        break;
    }
  }
  return close;
}

double millisecondsSince(std::chrono::steady_clock::time_point started) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
      .count();
}

}  // namespace

int runHeadless(const DesktopOptions& options, std::chrono::steady_clock::time_point started) {
  // Has to come before the context, as llvmpipe reads the variable when it starts up.
  drawing::preferOneRasterizerThread();
  std::unique_ptr<roost::OffscreenContext> context =
      roost::OffscreenContext::create(kFrameWidth, kFrameHeight);
  if (!context) {
    std::fprintf(stderr, "perch: no offscreen drawing context (EGL, Mesa surfaceless)\n");
    return 1;
  }
  auto renderer = std::make_unique<roost::Renderer>();
  if (!renderer->isReady()) {
    std::fprintf(stderr, "perch: the drawing programs did not build\n");
    return 1;
  }
  // The offscreen framebuffer keeps every frame until the next is drawn over it.
  renderer->setKeepsLastFrame(true);
  int status = 0;
  {
    // The inner scope ends the host, the display and the app before the renderer and the context
    // go.
    roost::HeadlessHost host({kFrameWidth, kFrameHeight}, 1.0f / 60);
    // Figures only: the overlay would add its own drawing to what is measured.
    drawing::DebugDisplay display(false);
    drawing::drawDirectorFramesWith(renderer.get(), &display);
    // Frames without a window make no sound.
    DesktopApp app(options.seed, DesktopApp::Sound::Silent,
                   options.demo ? DesktopApp::Opening::Demo : DesktopApp::Opening::Menu);
    if (!host.launch(app)) {
      std::fprintf(stderr, "perch: the app did not launch\n");
      return 1;
    }
    // The first frame loads and uploads the pictures; it is counted apart.
    double firstProcess = 0;
    double process = 0;
    double thread = 0;
    unsigned fewestCalls = ~0u;
    unsigned mostCalls = 0;
    uint64_t allCalls = 0;
    double leastOverdraw = 0;
    double mostOverdraw = 0;
    double allOverdraw = 0;
    double allRedrawn = 0;
    int drawn = 0;
    double toFirstFrame = 0;
    std::unique_ptr<AutoPlayer> player = makeAutoPlayer(options);
    roost::Director* director = roost::Director::current();
    int framesRun = 0;
    for (int frame = 0; frame < options.frames && !director->hasEnded(); ++frame) {
      // Scripted frames count from 1 and the loop from 0, so "--tap 1:400,240" is delivered while
      // frame is 0, before the loop's first step.
      if (deliverInputs(options, frame + 1, &host) || quit_signal::requested()) {
        // A running round is paused and saved first, as the window's close does.
        host.enterBackground();
        director->end();
        // This closing step is not counted in framesRun.
        host.advanceFrames(1);
        break;
      }
      if (player) player->step();
      // The clocks start after the inputs and the player's step, so their cost stays out of the
      // frame's figure.
      const roost::CpuTimes before = roost::CpuTimes::now();
      host.advanceFrames(1);
      glFinish();  // the frame's drawing is done, and counted, before the clock reads
      const roost::CpuTimes after = roost::CpuTimes::now();
      const unsigned calls = renderer->getDrawCallsLastFrame();
      fewestCalls = std::min(fewestCalls, calls);
      mostCalls = std::max(mostCalls, calls);
      allCalls += calls;
      const double overdraw = renderer->getOverdrawLastFrame();
      // The least value starts from the first frame, as the initial 0 would win each later
      // comparison.
      leastOverdraw = frame == 0 ? overdraw : std::min(leastOverdraw, overdraw);
      mostOverdraw = std::max(mostOverdraw, overdraw);
      allOverdraw += overdraw;
      // A step may pass without drawing, so the redrawn share is summed over the drawn ones only.
      if (director->drewLastStep()) {
        ++drawn;
        allRedrawn += renderer->getRedrawnLastFrame();
      }
      ++framesRun;
      if (frame == 0) {
        firstProcess = after.process - before.process;
        toFirstFrame = millisecondsSince(started);
      } else {
        process += after.process - before.process;
        thread += after.thread - before.thread;
      }
    }
    // An ended game gets no screenshot, and the status stays 0.
    if (director->hasEnded()) {
      std::printf("perch: the game ended after %d frames\n", framesRun);
    } else if (!options.screenshot.empty()) {
      std::string reason;
      if (roost::savePng(context->readPixels(), options.screenshot, &reason)) {
        std::printf("perch: frame %d written to %s\n", framesRun, options.screenshot.c_str());
      } else {
        std::fprintf(stderr, "perch: the screenshot was not written to %s: %s\n",
                     options.screenshot.c_str(), reason.c_str());
        status = 1;
      }
    }
    if (options.stats) {
      // The first frame is timed apart: a run of 120 frames has 119 in the CPU means.
      const int measured = framesRun - 1;
      std::printf("frames: %d of 1/60 s, %d x %d pixels\n", framesRun, kFrameWidth, kFrameHeight);
      // A close before frame 1 leaves framesRun at 0; the divisor of the means is then 1.
      std::printf(
          "draw calls in the last frame: %u (per frame over the run: %u to %u, mean %.1f)\n",
          renderer->getDrawCallsLastFrame(), fewestCalls, mostCalls,
          static_cast<double>(allCalls) / std::max(framesRun, 1));
      std::printf(
          "overdraw in the last frame: %.2f (pixels filled per frame pixel; over the run: %.2f "
          "to %.2f, mean %.2f)\n",
          renderer->getOverdrawLastFrame(), leastOverdraw, mostOverdraw,
          allOverdraw / std::max(framesRun, 1));
      // Two drawn frames, redrawn over 1.0 and 0.5 of their area, give 100 * 1.5 / 2, or 75.0 %.
      std::printf("frames drawn: %d of %d, each drawn again over %.1f %% of the frame on average\n",
                  drawn, framesRun, drawn > 0 ? 100 * allRedrawn / drawn : 0.0);
      std::printf("overlay: %s\n", display.text().c_str());
      std::printf("first frame (loads the pictures): %.2f ms CPU\n", firstProcess * 1e3);
      std::printf("from the program's start to the end of the first frame: %.1f ms\n",
                  toFirstFrame);
      if (measured > 0) {
        std::printf("mean CPU per frame after it: %.3f ms (all threads), %.3f ms (main thread)\n",
                    process * 1e3 / measured, thread * 1e3 / measured);
      }
    }
    if (player) {
      std::printf("autoplay: %d moves, %d rounds over\n", player->getMovesPlayed(),
                  player->getRoundsFinished());
    }
    // Must run while the display and the renderer still exist, for the draw hook points at both.
    drawing::releaseScenesAndPictures();
  }
  // Goes while the context, which is destroyed at the function's return, still exists for deleting
  // GL objects.
  renderer.reset();
  return status;
}
