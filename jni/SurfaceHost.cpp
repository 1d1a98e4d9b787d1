#include "SurfaceHost.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/MainThreadQueue.h"

namespace {
constexpr float kLongestFrame = 0.1f;
}  // namespace

SurfaceHost::SurfaceHost() = default;

SurfaceHost::~SurfaceHost() {
  roost::Director* director = roost::Director::current();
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
  timing_ = false;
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
  const auto now = std::chrono::steady_clock::now();
  const float elapsed = timing_ ? std::chrono::duration<float>(now - lastFrame_).count() : 0;
  lastFrame_ = now;
  timing_ = true;
  return std::clamp(elapsed, 0.0f, kLongestFrame);
}

void SurfaceHost::drawFrame() {
  roost::Director* director = roost::Director::current();
  if (!app_ || director->hasEnded()) return;
  // The surface is swapped after every call, its back buffer's content then
  // undefined: each call draws a whole frame, changed or not.
  director->setNeedsRedraw();
  director->mainLoop(nextDelta());
}

void SurfaceHost::touches(roost::TouchPhase phase, const std::vector<PixelTouch>& fingers) {
  if (!app_ || fingers.empty()) return;
  roost::Director* director = roost::Director::current();
  std::vector<roost::TouchPoint> points;
  points.reserve(fingers.size());
  for (const PixelTouch& finger : fingers) {
    points.push_back({finger.id, director->getView().frameToDesign({finger.x, finger.y})});
  }
  director->getTouchDispatcher().handleTouches(phase, points);
}

void SurfaceHost::backKey(int repeatCount) {
  if (app_ && repeatCount == 0) roost::Director::current()->dispatchBackKey();
}

void SurfaceHost::menuKey(int repeatCount) {
  if (app_ && repeatCount == 0) roost::Director::current()->dispatchMenuKey();
}

void SurfaceHost::enterBackground() {
  if (!app_ || background_) return;
  background_ = true;
  app_->applicationDidEnterBackground();
}

void SurfaceHost::enterForeground() {
  if (!app_ || !background_) return;
  background_ = false;
  timing_ = false;  // the time away is no frame time
  app_->applicationWillEnterForeground();
}

void SurfaceHost::postForeground() {
  roost::MainThreadQueue::current().post([this] { enterForeground(); });
}
