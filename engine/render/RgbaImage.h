#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace roost {

// Pixels in memory: 4 bytes each (red, green, blue, alpha, straight alpha),
// rows from the top, no padding. Frames read back from the GPU, screenshots and
// reference pictures of tests.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  // x from the left, y from the top.
  Color4B pixelAt(int x, int y) const;
  void setPixel(int x, int y, Color4B color);
};

// Writes a PNG file (encoded by SDL2_image), as one replacement of the file
// at `path` (FileIO.h: a full disk or anything but a file at `path` fails and
// leaves what was there). False with a log line on failure, and `reason` (when
// given) says why.
bool savePng(const RgbaImage& image, const std::string& path, std::string* reason = nullptr);
// Reads any picture SDL2_image knows into RGBA; nothing, with a log line, on failure.
// The path is used as it is (no resource search).
std::optional<RgbaImage> loadPng(const std::string& path);
// Decodes a picture held in memory.
std::optional<RgbaImage> decodeImage(const std::vector<unsigned char>& bytes,
                                     const std::string& nameForLog);

}  // namespace roost
