#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/widgets/FrameStats.h"
#include "engine/widgets/StatsOverlay.h"

namespace roost {
class Renderer;
}

// What both ways of running (window and offscreen) do around the renderer.
namespace drawing {

// The frame figures of every drawn frame and the overlay that shows them over
// the scene while it is switched on (--stats, F3). The draw calls and the
// overdraw counted are the scene's, without the overlay's own.
class DebugDisplay {
 public:
  explicit DebugDisplay(bool shown);

  void setShown(bool shown) { shown_ = shown; }
  bool isShown() const { return shown_; }
  const roost::FrameStats& getStats() const { return stats_; }
  // The overlay's text for the figures so far.
  std::string text() const { return roost::StatsOverlay::textFor(stats_); }

  // Draws one frame of the scene, then the overlay when shown.
  void drawFrame(roost::Renderer& renderer, roost::Node* scene);

 private:
  roost::FrameStats stats_;
  roost::RefPtr<roost::StatsOverlay> overlay_;
  bool shown_;
};

// Before the drawing context is made: where the frames are drawn in software
// (Mesa's llvmpipe), one rasterising thread instead of one per core, unless
// LP_NUM_THREADS is set. An 800 × 480 frame is split into tiles for every core,
// and handing them over costs more CPU than drawing them on one thread, which
// still takes well under a frame's time.
void preferOneRasterizerThread();

// The director's frames go through the renderer (and the display, which must
// outlive the hook), into the director's view.
void drawDirectorFramesWith(roost::Renderer* renderer, DebugDisplay* display);
// Tears the scene down and empties the picture caches while the context is
// still current, so that every texture leaves the GPU before it goes.
void releaseScenesAndPictures();

}  // namespace drawing
