#include "SurfaceHost.h"

#include <chrono>
#include <limits>

#include "FrameSurface.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/MainThreadQueue.h"

namespace {

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SurfaceHost::Clock gClock = nullptr;

double now() {
  return gClock ? gClock() : steadySeconds();
}

}  // namespace

void SurfaceHost::setClock(Clock clock) {
  gClock = clock;
}

SurfaceHost::SurfaceHost() = default;

SurfaceHost::~SurfaceHost() {
  roost::Director* director = roost::Director::current();
  // The hook holds a bare pointer to the renderer, so it goes before renderer_ is destroyed. The
  // purge runs here while app_ and renderer_ still exist.
  director->setDrawHook(nullptr);
  director->purge();
}

bool SurfaceHost::surfaceCreated(int width, int height) {
  if (!renderer_) {
    renderer_ = std::make_unique<roost::Renderer>();
    if (!renderer_->isReady()) {
      roost::logError("surface: the drawing programs did not build");
      renderer_.reset();
      return false;
    }
    roost::Renderer* renderer = renderer_.get();
    roost::Director* director = roost::Director::current();
    director->setDrawHook([renderer, director](roost::Node* scene) {
      renderer->drawScene(scene, director->getView());
    });
    renderer->setDamageHook([](const std::vector<roost::PixelRect>& areas) {
      FrameSurface::current().setDamage(areas);
    });
  }
  if (app_ && roost::Director::current()->hasEnded()) relaunch();
  // A later surface may come in another size than the one it replaces.
  if (app_) surfaceChanged(width, height);
  const bool ok = GameApp::surfaceCreated(width, height, app_);
  if (!ok) roost::logError("surface: the game could not go on drawing");
  return ok;
}

void SurfaceHost::relaunch() {
  roost::log("surface: the game had ended; a new activity starts it again");
  // Everything the old context held went with the old activity's surface view.
  if (!renderer_->reloadAfterContextLoss())
    roost::logError("surface: the drawing programs did not build");
  app_.reset();
  background_ = false;
  inputPending_ = false;
  stepClock_.restart();
  // Frames drawn into the old activity's buffers say nothing of the new ones.
  renderer_->forgetDrawnFrames();
}

void SurfaceHost::surfaceChanged(int width, int height) {
  if (width <= 0 || height <= 0) {
    roost::logWarning("surface: size %d x %d ignored", width, height);
    return;
  }
  roost::Director::current()->getView().setFrameSize(
      {static_cast<float>(width), static_cast<float>(height)});
}

float SurfaceHost::nextDelta() {
  if (fixedInterval_ > 0) return fixedInterval_;
  return static_cast<float>(stepClock_.step(now()));
}

void SurfaceHost::drawFrame() {
  roost::Director* director = roost::Director::current();
  if (!app_ || director->hasEnded()) return;
  // The surface is swapped after every call, so every call draws a frame,
  // changed or not: where the back buffer differs from it (all of it where the
  // buffer's content is unknown).
  renderer_->setBufferAge(FrameSurface::current().bufferAge());
  // Work posted meanwhile (coins from the offers wall, the foreground) may
  // start what it shows in this step, as input does.
  if (roost::MainThreadQueue::current().pendingCount() > 0) stepClock_.inputArrived();
  director->setNeedsRedraw();
  director->mainLoop(nextDelta());
  inputPending_ = false;
  stepClock_.setAllowedWait(secondsUntilFrameDue());
  // Swapped all the same (a step in the background draws nothing): what the
  // buffers hold is unknown from here on.
  if (!director->drewLastStep()) renderer_->forgetDrawnFrames();
}

double SurfaceHost::secondsUntilFrameDue() const {
  const roost::Director* director = roost::Director::current();
  if (!app_ || director->hasEnded()) return std::numeric_limits<double>::infinity();
  if (inputPending_) return 0;
  return director->secondsUntilNextStep();
}

void SurfaceHost::inputArrived() {
  inputPending_ = true;
  stepClock_.inputArrived();
}

void SurfaceHost::touches(roost::TouchPhase phase, const std::vector<PixelTouch>& fingers) {
  if (!app_ || fingers.empty()) return;
  roost::Director* director = roost::Director::current();
  std::vector<roost::TouchPoint> points;
  points.reserve(fingers.size());
  for (const PixelTouch& finger : fingers) {
    points.push_back({finger.id, director->getView().frameToDesign({finger.x, finger.y})});
  }
  inputArrived();
  director->getTouchDispatcher().handleTouches(phase, points);
}

void SurfaceHost::backKey(int repeatCount) {
  if (!app_ || repeatCount != 0) return;
  inputArrived();
  roost::Director::current()->dispatchBackKey();
}

void SurfaceHost::menuKey(int repeatCount) {
  if (!app_ || repeatCount != 0) return;
  inputArrived();
  roost::Director::current()->dispatchMenuKey();
}

void SurfaceHost::enterBackground() {
  // Keeps the notifications paired: a second pause, or one before launch, is dropped.
  if (!app_ || background_) return;
  background_ = true;
  app_->applicationDidEnterBackground();
}

void SurfaceHost::enterForeground() {
  if (!app_ || !background_) return;
  background_ = false;
  stepClock_.restart();  // the time away is no frame time
  app_->applicationWillEnterForeground();
}

void SurfaceHost::postForeground() {
  roost::MainThreadQueue::current().post([this] { enterForeground(); });
}
