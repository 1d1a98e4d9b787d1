/*
 * Copies the bound framebuffer into memory and turns GL's bottom-up rows into top-down ones.
 */
#include "engine/render/FrameCapture.h"

#include <cstring>

#include "engine/render/GL.h"

namespace roost {

RgbaImage readFramebuffer(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  RgbaImage bottomUp(width, height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // RGBA bytes: the one format every ES 2.0 context reads back.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
  RgbaImage image(width, height);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  // With a height of 3, image row 0 comes from row 2, row 1 from row 1 and row 2 from row 0.
  for (int y = 0; y < height; ++y) {
    std::memcpy(&image.pixels[y * rowBytes], &bottomUp.pixels[(height - 1 - y) * rowBytes],
                rowBytes);
  }
  return image;
}

}  // namespace roost
