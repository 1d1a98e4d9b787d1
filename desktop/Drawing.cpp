/*
 * Hooks the renderer into the director, so that a frame draws the scene, then the statistics
 * overlay when it is switched on, and adds its figures to the statistics. The hook keeps plain
 * pointers to the renderer and the display, so releaseScenesAndPictures has to run before either
 * goes.
 */
#include "Drawing.h"

#include <stdlib.h>

#include "engine/math/AffineTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace drawing {

namespace {
constexpr const char* kOverlayFont = "Fonts/LilitaOne.ttf";
constexpr int kOverlayFontSize = 13;
}  // namespace

DebugDisplay::DebugDisplay(bool shown) : shown_(shown) {}

void DebugDisplay::drawFrame(roost::Renderer& renderer, roost::Node* scene) {
  roost::Director* director = roost::Director::current();
  renderer.beginFrame(director->getView());
  if (scene) scene->visit(roost::AffineTransform::identity());
  // Read before the overlay draws, since its own calls would raise both counts.
  const unsigned sceneDrawCalls = renderer.getDrawCallsThisFrame();
  const double sceneOverdraw = renderer.getOverdrawThisFrame();
  if (shown_) {
    if (!overlay_) {
      overlay_ = roost::StatsOverlay::create(kOverlayFont, kOverlayFontSize,
                                             director->getWinSize().height);
    }
    // The overlay shows the figures up to the frame before, as this one joins the statistics only
    // after endFrame.
    overlay_->refresh(stats_);
    overlay_->visit(roost::AffineTransform::identity());
  }
  renderer.endFrame();
  stats_.frameEnded(sceneDrawCalls, sceneOverdraw);
}

void preferOneRasterizerThread() {
  // The final 0 keeps a value already in the environment.
  setenv("LP_NUM_THREADS", "1", 0);
}

void drawDirectorFramesWith(roost::Renderer* renderer, DebugDisplay* display) {
  roost::Director::current()->setDrawHook(
      [renderer, display](roost::Node* scene) { display->drawFrame(*renderer, scene); });
}

void releaseScenesAndPictures() {
  roost::Director* director = roost::Director::current();
  director->setDrawHook(nullptr);
  director->purge();
  roost::SpriteFrameCache::current().removeSpriteFrames();
  roost::TextureCache::current().removeAllTextures();
}

}  // namespace drawing
