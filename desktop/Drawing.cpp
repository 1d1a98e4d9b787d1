#include "Drawing.h"

#include <dlfcn.h>
#include <link.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace drawing {

namespace {
constexpr const char* kOverlayFont = "Fonts/LilitaOne.ttf";
constexpr int kOverlayFontSize = 13;
// The folder of Mesa's drivers (dri/swrast_dri.so and the like).
constexpr const char* kDriverFolder = "/dri/";
}  // namespace

DebugDisplay::DebugDisplay(bool shown) : shown_(shown) {}

void DebugDisplay::drawFrame(roost::Renderer& renderer, roost::Node* scene) {
  roost::Director* director = roost::Director::current();
  renderer.beginFrame(director->getView());
  if (scene) scene->visit(roost::AffineTransform::identity());
  const unsigned sceneDrawCalls = renderer.getDrawCallsThisFrame();
  const double sceneOverdraw = renderer.getOverdrawThisFrame();
  if (shown_) {
    if (!overlay_) {
      overlay_ = roost::StatsOverlay::create(kOverlayFont, kOverlayFontSize,
                                             director->getWinSize().height);
    }
    overlay_->refresh(stats_);
    overlay_->visit(roost::AffineTransform::identity());
  }
  renderer.endFrame();
  stats_.frameEnded(sceneDrawCalls, sceneOverdraw);
}

void preferOneRasterizerThread() {
  setenv("LP_NUM_THREADS", "1", 0);
}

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
