#include "DemoArt.h"

#include <algorithm>
#include <cmath>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

namespace demo {

namespace {

using roost::Color4B;
using roost::RgbaImage;

constexpr int kBirdSize = 48;
constexpr int kPadding = 4;

struct Rgb {
  float r, g, b;
};

constexpr Rgb kBodies[kBirdColors] = {
    {245, 140, 40}, {90, 190, 80}, {70, 130, 230}, {160, 90, 200}};

// Blends a colour over a pixel with the given coverage (0..1).
void paint(RgbaImage& image, int x, int y, Rgb color, float coverage) {
  if (coverage <= 0) return;
  coverage = std::min(coverage, 1.0f);
  Color4B old = image.pixelAt(x, y);
  const float oldAlpha = old.a / 255.0f;
  const float alpha = coverage + oldAlpha * (1 - coverage);
  auto mix = [&](float src, float dst) {
    return alpha > 0 ? (src * coverage + dst * oldAlpha * (1 - coverage)) / alpha : 0.0f;
  };
  image.setPixel(x, y,
                 {roost::colorByte(mix(color.r, old.r)), roost::colorByte(mix(color.g, old.g)),
                  roost::colorByte(mix(color.b, old.b)), roost::colorByte(alpha * 255)});
}

// Coverage of a disc with a one-pixel soft edge.
float disc(float x, float y, float cx, float cy, float radius) {
  const float distance = std::hypot(x - cx, y - cy);
  return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

// A round bird seen from the front: body, belly mark (a different shape per
// colour, so colours can be told apart without seeing colour), eyes and beak.
void drawBird(RgbaImage& image, int left, int top, int color) {
  const Rgb body = kBodies[color];
  const Rgb outline{body.r * 0.45f, body.g * 0.45f, body.b * 0.45f};
  const Rgb white{255, 255, 255};
  const Rgb dark{30, 30, 40};
  const Rgb beak{250, 200, 60};
  const float c = kBirdSize / 2.0f;
  for (int y = 0; y < kBirdSize; ++y) {
    for (int x = 0; x < kBirdSize; ++x) {
      const float px = x + 0.5f;
      const float py = y + 0.5f;
      const int ix = left + x;
      const int iy = top + y;
      paint(image, ix, iy, outline, disc(px, py, c, c + 1, 21));
      paint(image, ix, iy, body, disc(px, py, c, c + 1, 19));
      // Belly mark, below the face.
      const float mx = px - c;
      const float my = py - (c + 9);
      float mark = 0;
      switch (color) {
        case 0:
          mark = disc(px, py, c, c + 9, 4);
          break;
        case 1:
          mark = (std::fabs(mx) < 7 && std::fabs(my) < 2) ? 1.0f : 0.0f;
          break;
        case 2:
          mark = std::clamp(1.5f - std::fabs(std::hypot(mx, my) - 4.5f), 0.0f, 1.0f);
          break;
        default:
          mark = ((std::fabs(mx) < 1.5f || std::fabs(my) < 1.5f) && std::fabs(mx) < 6 &&
                  std::fabs(my) < 6)
                     ? 1.0f
                     : 0.0f;
          break;
      }
      paint(image, ix, iy, white, mark * 0.85f);
      for (float eye : {-7.0f, 7.0f}) {
        paint(image, ix, iy, white, disc(px, py, c + eye, c - 5, 5));
        paint(image, ix, iy, dark, disc(px, py, c + eye * 0.8f, c - 5, 2.5f));
      }
      // Beak: a small downward triangle between the eyes.
      const float bx = std::fabs(px - c);
      const float by = py - (c + 0);
      if (by > -1 && by < 5 && bx < 4 - by * 0.8f) paint(image, ix, iy, beak, 1);
    }
  }
}

roost::Texture2D* keep(roost::Texture2D* texture) {
  // Made once and kept for the life of the program, like cached pictures.
  static std::vector<roost::RefPtr<roost::Texture2D>> kept;
  kept.emplace_back(texture);
  return texture;
}

}  // namespace

std::string birdFrameName(int color) {
  return "demo-bird-" + std::to_string(color) + ".png";
}

roost::Texture2D* loadBirdSheet() {
  static roost::Texture2D* sheet = nullptr;
  if (sheet) return sheet;
  const int cell = kBirdSize + kPadding;
  RgbaImage image(cell * kBirdColors, cell);
  for (int color = 0; color < kBirdColors; ++color) {
    drawBird(image, color * cell + kPadding / 2, kPadding / 2, color);
  }
  sheet = keep(roost::Texture2D::createWithPixels(image.pixels.data(), image.width, image.height));
  for (int color = 0; color < kBirdColors; ++color) {
    const roost::Rect rect(static_cast<float>(color * cell + kPadding / 2), kPadding / 2.0f,
                           kBirdSize, kBirdSize);
    roost::SpriteFrameCache::current().addSpriteFrame(roost::SpriteFrame::create(sheet, rect),
                                                      birdFrameName(color));
  }
  return sheet;
}

roost::Texture2D* glowTexture() {
  static roost::Texture2D* glow = nullptr;
  if (glow) return glow;
  constexpr int kSize = 64;
  RgbaImage image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
      const float alpha = std::pow(std::clamp(1 - d, 0.0f, 1.0f), 1.6f);
      image.setPixel(x, y, {255, 255, 255, roost::colorByte(alpha * 255)});
    }
  }
  glow = keep(roost::Texture2D::createWithPixels(image.pixels.data(), kSize, kSize));
  return glow;
}

roost::Texture2D* streakTexture() {
  static roost::Texture2D* streak = nullptr;
  if (streak) return streak;
  constexpr int kWidth = 64;
  constexpr int kHeight = 16;
  RgbaImage image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    const float across = 1 - std::fabs((y + 0.5f) / kHeight * 2 - 1);
    for (int x = 0; x < kWidth; ++x) {
      image.setPixel(x, y, {255, 255, 255, roost::colorByte(std::sqrt(across) * 255)});
    }
  }
  streak = keep(roost::Texture2D::createWithPixels(image.pixels.data(), kWidth, kHeight));
  return streak;
}

}  // namespace demo
