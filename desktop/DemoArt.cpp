/*
 * Draws a 64 by 64 glow pixel by pixel on the first call and caches it under a fixed key, which
 * later calls look up first.
 */
#include "DemoArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RgbaImage.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace demo {

roost::Texture2D* glowTexture() {
  constexpr const char* kKey = "demo:glow";
  roost::TextureCache& cache = roost::TextureCache::current();
  if (roost::Texture2D* glow = cache.textureForKey(kKey)) return glow;
  constexpr int kSize = 64;
  roost::RgbaImage image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
      // At a corner d is about 1.39, so 1 - d is negative; the clamp makes it 0, where pow with
      // exponent 1.6 would give NaN.
      const float alpha = std::pow(std::clamp(1 - d, 0.0f, 1.0f), 1.6f);
      image.setPixel(x, y, {255, 255, 255, roost::colorByte(alpha * 255)});
    }
  }
  return cache.addTexture(kKey,
                          roost::Texture2D::createWithPixels(image.pixels.data(), kSize, kSize));
}

}  // namespace demo
