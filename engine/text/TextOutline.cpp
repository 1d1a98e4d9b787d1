#include "engine/text/TextOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace roost {

namespace {

int reachOf(const TextOutline& outline) {
  return static_cast<int>(
      std::ceil(std::max(0.0f, outline.width) + std::max(0.0f, outline.softness)));
}

int wholeOffset(float offset) {
  return static_cast<int>(std::lround(offset));
}

// A neighbour within the band's reach, at a distance between pixel centres.
struct Reach {
  int dx;
  int dy;
  float distance;
};

std::vector<Reach> reachesOf(const TextOutline& outline) {
  // A glyph's edge may lie up to half a pixel beyond a covered pixel's centre.
  const int reach = reachOf(outline) + 1;
  std::vector<Reach> reaches;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      if (d <= static_cast<float>(reach)) reaches.push_back({dx, dy, d});
    }
  }
  return reaches;
}

// How strongly the band covers a pixel `distance` from the glyph's edge: fully
// within the width, then fading linearly to none.
float strengthAt(float distance, const TextOutline& outline) {
  const float width = std::max(0.0f, outline.width);
  const float softness = std::max(0.0f, outline.softness);
  if (distance <= width) return 1;
  if (softness > 0 && distance < width + softness) return (width + softness - distance) / softness;
  return 0;
}

}  // namespace

int TextOutline::margin() const {
  return reachOf(*this) +
         std::max(std::abs(wholeOffset(offset.x)), std::abs(wholeOffset(offset.y)));
}

TextImage drawOutlineUnder(const TextImage& glyphs, const TextOutline& outline) {
  const int margin = outline.margin();
  TextImage image;
  image.premultiplied = true;
  if (glyphs.empty()) return image;
  image.width = glyphs.width + 2 * margin;
  image.height = glyphs.height + 2 * margin;
  image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);

  const std::vector<Reach> reaches = reachesOf(outline);
  // The band's pixel (x, y) takes from the glyph pixel (x, y) less the offset;
  // image rows run down, so an offset up is a step back in rows.
  const int shiftX = margin + wholeOffset(outline.offset.x);
  const int shiftY = margin - wholeOffset(outline.offset.y);
  auto coverage = [&glyphs](int x, int y) -> float {
    if (x < 0 || y < 0 || x >= glyphs.width || y >= glyphs.height) return 0;
    return static_cast<float>(glyphs.alphaAt(x, y)) / 255.0f;
  };
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // A pixel that a glyph covers by c has the glyph's edge about c - 0.5
      // pixels beyond its centre (half covered: the edge runs through it).
      float band = 0;
      for (const Reach& r : reaches) {
        const float c = coverage(x - shiftX - r.dx, y - shiftY - r.dy);
        if (c <= 0) continue;
        band = std::max(band, strengthAt(r.distance - c + 0.5f, outline));
        if (band >= 1) break;
      }
      const float glyph = coverage(x - margin, y - margin);
      const float under = (1 - glyph) * band;
      uint8_t* pixel = &image.pixels[image.offsetOf(x, y)];
      const auto channel = [&](unsigned char bandColor) {
        return static_cast<uint8_t>(std::lround(255.0f * glyph + under * bandColor));
      };
      pixel[0] = channel(outline.color.r);
      pixel[1] = channel(outline.color.g);
      pixel[2] = channel(outline.color.b);
      pixel[3] = static_cast<uint8_t>(std::lround(255.0f * (glyph + under)));
    }
  }
  return image;
}

}  // namespace roost
