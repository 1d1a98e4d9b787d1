#include "FrameSurface.h"

// No X11 types in the EGL headers: the surfaces here are no X windows.
#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <string>

#include "engine/base/Log.h"

namespace {

std::unique_ptr<FrameSurface>& slot() {
  static std::unique_ptr<FrameSurface> surface;
  return surface;
}

// Whether the space-separated list names the extension exactly.
bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == ' ' || at[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

FrameSurface& FrameSurface::current() {
  if (!slot()) slot() = std::make_unique<EglFrameSurface>();
  return *slot();
}

void FrameSurface::replace(std::unique_ptr<FrameSurface> surface) {
  slot() = std::move(surface);
}

void EglFrameSurface::learnDisplay(void* display) {
  display_ = display;
  const char* extensions = eglQueryString(static_cast<EGLDisplay>(display), EGL_EXTENSIONS);
  const bool partialUpdate = hasExtension(extensions, "EGL_KHR_partial_update");
  reportsAge_ = partialUpdate || hasExtension(extensions, "EGL_EXT_buffer_age");
  setDamageRegion_ =
      partialUpdate ? reinterpret_cast<void*>(eglGetProcAddress("eglSetDamageRegionKHR")) : nullptr;
  roost::log("surface: %s%s",
             reportsAge_ ? "buffer ages reported: frames are drawn where they change"
                         : "no buffer ages: every frame is drawn whole",
             setDamageRegion_ ? ", the damage passed to the driver" : "");
}

int EglFrameSurface::bufferAge() {
  ageQueried_ = false;
  EGLDisplay display = eglGetCurrentDisplay();
  EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return 0;
  if (display != display_) learnDisplay(display);
  if (!reportsAge_) return 0;
  EGLint age = 0;
  if (eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) {
    eglGetError();  // taken, so that no later check sees it
    return 0;
  }
  ageQueried_ = true;
  return age > 0 ? age : 0;
}

void EglFrameSurface::setDamage(const std::vector<roost::PixelRect>& areas) {
  // The region may be set once a frame, after the age was read; with none set
  // the whole buffer counts as damaged, which is right for an empty list too
  // (nothing is drawn, the buffer keeps what it holds).
  if (!setDamageRegion_ || !ageQueried_ || areas.empty()) return;
  ageQueried_ = false;
  std::vector<EGLint> rects;
  rects.reserve(areas.size() * 4);
  for (const roost::PixelRect& area : areas) {
    rects.insert(rects.end(), {area.x0, area.y0, area.width(), area.height()});
  }
  auto setDamageRegion = reinterpret_cast<PFNEGLSETDAMAGEREGIONKHRPROC>(setDamageRegion_);
  if (setDamageRegion(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), rects.data(),
                      static_cast<EGLint>(areas.size())) != EGL_TRUE) {
    roost::logWarning("surface: the damage was refused (error 0x%04x)",
                      static_cast<unsigned>(eglGetError()));
  }
}
