#pragma once

#include <memory>

#include "engine/render/RgbaImage.h"

namespace roost {

// A drawing context without any window or display server: EGL on Mesa's
// surfaceless platform, an OpenGL ES 2.0 context, and a framebuffer object of
// the frame size that stays bound while the context lives. For tests, the
// screenshot option and other headless runs.
//
// Mesa may answer the 2.0 request with a later version; code drawing into it
// keeps to 2.0 all the same (see GL.h).
class OffscreenContext {
 public:
  // Null, with a log line, when no context can be made.
  static std::unique_ptr<OffscreenContext> create(int width, int height);
  // Whether a surfaceless EGL display can be made and initialised at all.
  static bool isDisplayAvailable();
  // That display, initialised (which loads the graphics driver), as an
  // EGLDisplay; null when there is none. EGL keeps one per process.
  static void* initialisedDisplay();

  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  // Makes this context current on the calling thread with its framebuffer bound.
  bool makeCurrent();
  // The frame as drawn so far (waits for the drawing to finish).
  RgbaImage readPixels() const;

 private:
  OffscreenContext() = default;
  bool init(int width, int height);

  void* display_ = nullptr;
  void* context_ = nullptr;
  unsigned framebuffer_ = 0;
  unsigned colorTexture_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace roost
