#include "DriverWarmUp.h"

// No X11 types in the EGL headers: this display never sees the display server.
#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>

#include "engine/render/OffscreenContext.h"

namespace {

// The window system's set-up may fork (D-Bus starts a session bus where there
// is none) while the thread loads the driver. The C library keeps its own
// allocator usable in such a child; the sanitizers' allocators are not, and
// the child would wait for ever on a lock the thread held.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSafeBesideAFork = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSafeBesideAFork = false;
#else
constexpr bool kSafeBesideAFork = true;
#endif
#else
constexpr bool kSafeBesideAFork = true;
#endif

}  // namespace

DriverWarmUp::DriverWarmUp() {
  if (!kSafeBesideAFork) return;
  // Only this object's fields cross threads, and only through the join.
  thread_ = std::thread([this] {
    display_ = roost::OffscreenContext::initialisedDisplay();
    eglReleaseThread();
  });
}

DriverWarmUp::~DriverWarmUp() {
  finish();
}

void DriverWarmUp::finish() {
  if (thread_.joinable()) thread_.join();
  // The window's program makes no offscreen context, so nothing else uses it.
  if (display_) eglTerminate(static_cast<EGLDisplay>(display_));
  display_ = nullptr;
}
