#include "engine/render/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace roost {

Color4B RgbaImage::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::setPixel(int x, int y, Color4B color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

bool savePng(const RgbaImage& image, const std::string& path) {
  if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
    logError("savePng: no pixels to write to %s", path.c_str());
    return false;
  }
  // The surface only borrows the pixels; SDL2_image does not write through it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("savePng: %s: %s", path.c_str(), SDL_GetError());
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) logError("savePng: cannot write %s: %s", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

std::optional<RgbaImage> decodeImage(const std::vector<unsigned char>& bytes,
                                     const std::string& nameForLog) {
  if (bytes.empty()) {
    logWarning("decodeImage: %s is empty", nameForLog.c_str());
    return std::nullopt;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!decoded) {
    logWarning("decodeImage: cannot decode %s: %s", nameForLog.c_str(), IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    logWarning("decodeImage: cannot convert %s: %s", nameForLog.c_str(), SDL_GetError());
    return std::nullopt;
  }
  RgbaImage image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.pixels[y * rowBytes], rows + static_cast<size_t>(y) * rgba->pitch, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<RgbaImage> loadPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    logWarning("loadPng: cannot open %s", path.c_str());
    return std::nullopt;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  return decodeImage(bytes, path);
}

}  // namespace roost
