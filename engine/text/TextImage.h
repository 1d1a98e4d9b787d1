#pragma once

#include <cstdint>
#include <vector>

namespace roost {

// Rasterised text: white glyphs whose alpha is their coverage, so a label's
// colour tints them and its opacity scales them. RGBA8, rows from the top
// down, `width × height × 4` bytes. With straight alpha (the default) every
// pixel is white and only alpha varies, so filtering never darkens glyph
// edges; premultiplied, colour equals alpha.
struct TextImage {
  int width = 0;
  int height = 0;
  bool premultiplied = false;
  std::vector<uint8_t> pixels;

  bool empty() const { return width == 0 || height == 0; }
  size_t offsetOf(int x, int y) const {
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  }
  uint8_t alphaAt(int x, int y) const { return pixels[offsetOf(x, y) + 3]; }
};

}  // namespace roost
