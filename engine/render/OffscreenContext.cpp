/*
 * Sets up OpenGL ES drawing into a texture, with no window surface. Creation goes from the EGL
 * display to a configuration, a context made current without surfaces, and a framebuffer object
 * over a colour texture. Handles are stored as soon as they exist, so when a later step fails the
 * destructor can release what was made. Reading back uses the framebuffer bound at that moment, so
 * another context or framebuffer used in between calls for makeCurrent first.
 */
#include "engine/render/OffscreenContext.h"

// No X11 types in the EGL headers: this context never sees a display server.
#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/Log.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/GL.h"

namespace roost {

void* OffscreenContext::initialisedDisplay() {
  EGLDisplay display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return nullptr;
  EGLint major = 0;
  EGLint minor = 0;
  // Initialising a display that is already initialised is allowed in EGL, so this can be called
  // repeatedly.
  if (eglInitialize(display, &major, &minor) != EGL_TRUE) return nullptr;
  return display;
}

bool OffscreenContext::isDisplayAvailable() {
  return initialisedDisplay() != nullptr;
}

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height) {
  std::unique_ptr<OffscreenContext> context(new OffscreenContext());
  // On failure the unique_ptr destroys the half-made object, and the destructor copes with each
  // stage init may have reached.
  if (!context->init(width, height)) return nullptr;
  return context;
}

bool OffscreenContext::init(int width, int height) {
  if (width <= 0 || height <= 0) {
    logError("OffscreenContext: refused a frame of %d x %d", width, height);
    return false;
  }
  EGLDisplay display = static_cast<EGLDisplay>(initialisedDisplay());
  if (display == EGL_NO_DISPLAY) {
    logError("OffscreenContext: no surfaceless EGL display (error 0x%04x)", eglGetError());
    return false;
  }
  display_ = display;
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES2_BIT,
                                     EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  // eglCreateContext makes a context for the API bound here, so the binding has to come first.
  // eglChooseConfig can succeed with no match, which is why found is checked as well.
  if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE ||
      eglChooseConfig(display, configAttributes, &config, 1, &found) != EGL_TRUE || found < 1) {
    logError("OffscreenContext: no ES 2.0 configuration (error 0x%04x)", eglGetError());
    return false;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    logError("OffscreenContext: no ES 2.0 context (error 0x%04x)", eglGetError());
    return false;
  }
  // Stored before it is made current, so that the destructor destroys it if the next step fails.
  context_ = context;
  // Without surfaces there is no default framebuffer to draw on; the framebuffer object made below
  // takes its place.
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
    logError("OffscreenContext: cannot make the context current (error 0x%04x)", eglGetError());
    return false;
  }
  width_ = width;
  height_ = height;

  // A texture as colour buffer: RGBA bytes are renderable in every ES 2.0
  // context, unlike 8-bit renderbuffers.
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmap levels, and this texture has just one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  colorTexture_ = texture;
  framebuffer_ = framebuffer;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    logError("OffscreenContext: the framebuffer of %d x %d is not complete", width, height);
    return false;
  }
  glViewport(0, 0, width, height);
  return true;
}

// Without a context no GL object was made either. The display is not terminated, because it is
// shared across the process.
OffscreenContext::~OffscreenContext() {
  if (!context_) return;
  // GL deletes names in the current context, so this one must be current or the deletions would
  // hit another context's objects.
  if (makeCurrent()) {
    GLuint framebuffer = framebuffer_;
    GLuint texture = colorTexture_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
  }
  // A context that is still current is destroyed only once it is released, so it is released
  // first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

bool OffscreenContext::makeCurrent() {
  if (!context_ || eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) != EGL_TRUE) {
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

RgbaImage OffscreenContext::readPixels() const {
  return readFramebuffer(width_, height_);
}

}  // namespace roost
