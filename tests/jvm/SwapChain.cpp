// Natives of org.morrow.test.SwapChainProbe: a window surface's swap chain
// stood in by framebuffers of the probe's context, in the library's frame
// surface slot, and each frame checked against the same scene drawn whole.
//
// The offscreen context has no window surface, and Mesa reports no buffer age
// for the surfaces it makes here, so the chain plays one: a few buffers, each
// handed out again after the swaps a real chain would, with the age it would
// report; a buffer new to the chain holds a colour no frame has, so a pixel
// left undrawn shows.
#include <jni.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "AutoPlayer.h"
#include "FrameSurface.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

struct Framebuffer {
  GLuint framebuffer = 0;
  GLuint texture = 0;
  long shownAt = 0;  // the swap that showed it last; 0: not since it was made
};

Framebuffer makeFramebuffer(int width, int height) {
  Framebuffer made;
  glGenTextures(1, &made.texture);
  glBindTexture(GL_TEXTURE_2D, made.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &made.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.texture, 0);
  return made;
}

// What the buffer holds before a frame's first drawing: whatever a new
// buffer may hold, a colour no frame of the game has.
void fillAsNew() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Which buffer the chain hands out after each swap, by its place among the
// others from the least recently shown (0) to the one just shown (kBuffers -
// 1); kRemade: the least recent one is made anew (content undefined, age 0).
// A real chain mostly hands out the least recent buffer; under load a
// compositor may hold one back, or hand back the one just shown.
constexpr int kBuffers = 3;
constexpr int kRemade = -1;
constexpr std::array<int, 16> kHandOuts{0, 0, 0, 1, 0, 0, 2, 0, 1, 0, 0, kRemade, 0, 0, 2, 1};

class SwapChain : public FrameSurface {
 public:
  // `checked`: buffers handed out as kHandOuts says and frames checked; else
  // a steady chain (see setSteadyAge) and nothing read back, for figures.
  SwapChain(int width, int height, bool checked)
      : width_(width), height_(height), checked_(checked) {
    for (Framebuffer& buffer : buffers_) {
      buffer = makeFramebuffer(width, height);
      fillAsNew();
    }
    reference_ = makeFramebuffer(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_[back_].framebuffer);
  }

  int bufferAge() override {
    damageSet_ = false;
    const long shownAt = buffers_[back_].shownAt;
    return shownAt == 0 || steadyAge_ == 0 ? 0 : static_cast<int>(swaps_ + 1 - shownAt);
  }

  void setDamage(const std::vector<roost::PixelRect>& areas) override {
    if (!checked_) return;
    damage_ = areas;
    damageSet_ = true;
    // What the buffer holds before the frame draws, to find drawing outside the damage.
    before_ = roost::readFramebuffer(width_, height_);
  }

  // After a frame: its pixels against the scene drawn whole, the pixels it
  // changed outside the damage it gave, and the age of the buffer it drew in;
  // then the swap.
  std::array<jfloat, 4> checkAndSwap() {
    const roost::RgbaImage drawn = roost::readFramebuffer(width_, height_);
    const int age = static_cast<int>(swaps_ + 1 - buffers_[back_].shownAt);
    std::array<jfloat, 4> facts{-1, -1, static_cast<jfloat>(buffers_[back_].shownAt ? age : 0), 0};
    roost::Director* director = roost::Director::current();
    roost::Renderer* renderer = roost::Renderer::current();
    if (director->drewLastStep() && renderer) {
      glBindFramebuffer(GL_FRAMEBUFFER, reference_.framebuffer);
      renderer->drawSceneApart(director->getRunningScene(), director->getView());
      const roost::RgbaImage whole = roost::readFramebuffer(width_, height_);
      facts[0] = static_cast<jfloat>(differing(drawn, whole));
      facts[1] = damageSet_ ? static_cast<jfloat>(changedOutsideDamage(drawn)) : -1;
      facts[3] = static_cast<jfloat>(renderer->getRedrawnLastFrame());
    }
    swap();
    return facts;
  }

  // An unchecked chain: 3, the least recent of three buffers every time, as
  // a triple-buffered window; 1, the buffer just shown, as a window whose
  // swaps keep the back buffer; 0, that with no ages reported (every frame
  // drawn whole, as without the extension).
  void setSteadyAge(int age) { steadyAge_ = age; }

  // The swap alone, after an unchecked frame.
  void present() { swap(); }

  // A whole frame's least work: the back buffer cleared, then the swap.
  void clearAndPresent() {
    fillAsNew();
    swap();
  }

 private:
  static long differing(const roost::RgbaImage& a, const roost::RgbaImage& b) {
    if (a.pixels.size() != b.pixels.size()) return -1;
    long count = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
      for (size_t c = 0; c < 4; ++c) {
        if (a.pixels[i + c] != b.pixels[i + c]) {
          ++count;
          break;
        }
      }
    }
    return count;
  }

  bool inDamage(int x, int yFromTop) const {
    const int y = height_ - 1 - yFromTop;
    for (const roost::PixelRect& area : damage_) {
      if (x >= area.x0 && x < area.x1 && y >= area.y0 && y < area.y1) return true;
    }
    return false;
  }

  long changedOutsideDamage(const roost::RgbaImage& drawn) const {
    long count = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (drawn.pixelAt(x, y) != before_.pixelAt(x, y) && !inDamage(x, y)) ++count;
      }
    }
    return count;
  }

  void swap() {
    // A swap sends the frame's drawing to the GPU, as eglSwapBuffers does:
    // Mesa's software rasteriser would otherwise drop the work of frames
    // cleared over before they were ever drawn.
    glFlush();
    buffers_[back_].shownAt = ++swaps_;
    // The buffers by the swap that showed them last, least recent first.
    std::array<int, kBuffers> order{};
    for (int i = 0; i < kBuffers; ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [this](int a, int b) { return buffers_[a].shownAt < buffers_[b].shownAt; });
    int handOut = steadyAge_ == 1 ? kBuffers - 1 : 0;
    if (checked_) handOut = kHandOuts[static_cast<size_t>(swaps_) % kHandOuts.size()];
    back_ = order[handOut == kRemade ? 0 : handOut];
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_[back_].framebuffer);
    if (handOut == kRemade) {
      buffers_[back_].shownAt = 0;
      fillAsNew();
    }
  }

  int width_;
  int height_;
  bool checked_;
  int steadyAge_ = 3;
  std::array<Framebuffer, kBuffers> buffers_;
  Framebuffer reference_;
  int back_ = 0;
  long swaps_ = 0;
  std::vector<roost::PixelRect> damage_;
  bool damageSet_ = false;
  roost::RgbaImage before_;
};

SwapChain* gChain = nullptr;  // owned by the frame surface slot

AutoPlayer& player() {
  // Quick, so that a short run sees many moves: a cell every other frame.
  static AutoPlayer playing({2, 6, 0, true, 20});
  return playing;
}

// As the desktop program's --autoplay plays, for figures beside its own.
AutoPlayer& playerAtFingerSpeed() {
  static AutoPlayer playing(AutoPlayer::atFingerSpeed());
  return playing;
}

}  // namespace

extern "C" {

// The chain in place of the EGL surface, its first buffer bound, in the
// current context (the probe's).
JNIEXPORT void JNICALL Java_org_morrow_test_SwapChainProbe_useSwapChain(JNIEnv*, jclass, jint width,
                                                                        jint height,
                                                                        jboolean checked) {
  auto chain = std::make_unique<SwapChain>(width, height, checked == JNI_TRUE);
  gChain = chain.get();
  FrameSurface::replace(std::move(chain));
}

// {pixels differing from the scene drawn whole (-1: no frame drawn), pixels
// changed outside the damage (-1: none given), the buffer's age, the part of
// the frame redrawn}, then the swap.
JNIEXPORT jfloatArray JNICALL Java_org_morrow_test_SwapChainProbe_checkAndSwap(JNIEnv* env,
                                                                               jclass) {
  if (!gChain) return nullptr;
  const std::array<jfloat, 4> facts = gChain->checkAndSwap();
  jfloatArray array = env->NewFloatArray(4);
  if (array) env->SetFloatArrayRegion(array, 0, 4, facts.data());
  return array;
}

// One step of a player who taps play, slides strings and plays rounds again
// (at a finger's speed: as the desktop's automatic player).
JNIEXPORT void JNICALL Java_org_morrow_test_SwapChainProbe_playStep(JNIEnv*, jclass,
                                                                    jboolean atFingerSpeed) {
  (atFingerSpeed == JNI_TRUE ? playerAtFingerSpeed() : player()).step();
}

JNIEXPORT void JNICALL Java_org_morrow_test_SwapChainProbe_present(JNIEnv*, jclass) {
  if (gChain) gChain->present();
}

JNIEXPORT void JNICALL Java_org_morrow_test_SwapChainProbe_clearAndPresent(JNIEnv*, jclass) {
  if (gChain) gChain->clearAndPresent();
}

JNIEXPORT void JNICALL Java_org_morrow_test_SwapChainProbe_setSteadyAge(JNIEnv*, jclass, jint age) {
  if (gChain) gChain->setSteadyAge(age);
}

// CPU time of the whole process so far, every thread (the JVM's and the
// graphics driver's), in nanoseconds: finer than the JVM's own figure.
JNIEXPORT jlong JNICALL Java_org_morrow_test_SwapChainProbe_processCpuNanos(JNIEnv*, jclass) {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<jlong>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The part of the last frame drawn again (1: whole).
JNIEXPORT jdouble JNICALL Java_org_morrow_test_SwapChainProbe_redrawnLastFrame(JNIEnv*, jclass) {
  roost::Renderer* renderer = roost::Renderer::current();
  return renderer ? renderer->getRedrawnLastFrame() : 0;
}

// Waits until the context's drawing is done (for figures that count it).
JNIEXPORT void JNICALL Java_org_morrow_test_SwapChainProbe_finish(JNIEnv*, jclass) {
  glFinish();
}

JNIEXPORT jint JNICALL Java_org_morrow_test_SwapChainProbe_movesPlayed(JNIEnv*, jclass,
                                                                       jboolean atFingerSpeed) {
  return (atFingerSpeed == JNI_TRUE ? playerAtFingerSpeed() : player()).getMovesPlayed();
}

}  // extern "C"
