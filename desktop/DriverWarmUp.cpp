#include "DriverWarmUp.h"

// No X11 types in the EGL headers: this display never sees the display server.
#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <EGL/eglext.h>

DriverWarmUp::DriverWarmUp() {
  // Only this object's fields cross threads, and only through the join.
  thread_ = std::thread([this] {
    EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor) == EGL_TRUE) {
      display_ = display;
    }
    eglReleaseThread();
  });
}

DriverWarmUp::~DriverWarmUp() {
  finish();
}

void DriverWarmUp::finish() {
  if (thread_.joinable()) thread_.join();
  if (display_) eglTerminate(static_cast<EGLDisplay>(display_));
  display_ = nullptr;
}
