#pragma once

#include <memory>
#include <vector>

#include "engine/render/PixelRect.h"

// The window surface that frames are drawn into, as the host's window system
// offers it: what its back buffer holds before a frame, and where the frame
// changes it. The host swaps after each frame (Android's GLSurfaceView does
// so when its renderer's onDrawFrame returns), so the library never swaps.
//
// The process has one, used on the rendering thread: at first the EGL surface
// current there (EglFrameSurface); tests put a swap chain of their own in its
// place.
class FrameSurface {
 public:
  virtual ~FrameSurface() = default;
  // What the back buffer holds: the frame shown `age` swaps ago (1: the last
  // one), or 0 when it is undefined or not reported.
  virtual int bufferAge() = 0;
  // Before the frame draws anything: where it will clear and draw (frame
  // pixels, origin at the lower left); nothing else of the buffer changes.
  virtual void setDamage(const std::vector<roost::PixelRect>& areas) = 0;

  static FrameSurface& current();
  // Null puts the EGL surface back.
  static void replace(std::unique_ptr<FrameSurface> surface);
};

// EGL's current draw surface. Where it reports its buffer age
// (EGL_EXT_buffer_age, or EGL_KHR_partial_update, which includes it) frames
// are drawn only where they differ from that buffer; otherwise every age is 0
// and frames are drawn whole. The damage goes to the driver through
// eglSetDamageRegionKHR (EGL_KHR_partial_update) where it exists, so that a
// tiled GPU loads and stores only those parts of the buffer.
//
// EGL_KHR_swap_buffers_with_damage would tell the compositor the same areas,
// but it replaces eglSwapBuffers, which GLSurfaceView calls itself after each
// frame: a host that owns its swap (a native activity with its own EGL loop)
// passes these areas to eglSwapBuffersWithDamageKHR instead, as rectangles of
// x, y, width, height from the lower left, the form setDamage gets them in.
class EglFrameSurface : public FrameSurface {
 public:
  int bufferAge() override;
  void setDamage(const std::vector<roost::PixelRect>& areas) override;

 private:
  // Reads the display's extensions once per display, with a line saying what was found.
  void learnDisplay(void* display);

  void* display_ = nullptr;
  bool reportsAge_ = false;
  void* setDamageRegion_ = nullptr;  // eglSetDamageRegionKHR, or null
  bool ageQueried_ = false;          // this frame: the damage may be set
};
