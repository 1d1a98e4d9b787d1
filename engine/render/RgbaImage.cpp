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
    log("savePng: no pixels to write to %s", path.c_str());
    return false;
  }
  // The surface only borrows the pixels; SDL2_image does not write through it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log("savePng: %s: %s", path.c_str(), SDL_GetError());
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) log("savePng: cannot write %s: %s", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

std::optional<RgbaImage> decodeImage(const std::vector<unsigned char>& bytes,
                                     const std::string& nameForLog, std::string* failure) {
  auto fail = [&](const std::string& reason) -> std::optional<RgbaImage> {
    if (failure) {
      *failure = reason;
    } else {
      log("decodeImage: %s", reason.c_str());
    }
    return std::nullopt;
  };
  if (bytes.empty()) return fail(nameForLog + " is empty");
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!decoded) return fail("cannot decode " + nameForLog + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) return fail("cannot convert " + nameForLog + ": " + SDL_GetError());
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

std::optional<std::pair<int, int>> pngSize(const std::vector<unsigned char>& bytes) {
  // The signature, then the IHDR chunk: its length, its name, width and height
  // as big-endian 32-bit numbers.
  static const unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                         0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (bytes.size() < sizeof(kStart) + 8 || std::memcmp(bytes.data(), kStart, sizeof(kStart)) != 0) {
    return std::nullopt;
  }
  auto number = [&bytes](size_t at) {
    return (static_cast<uint32_t>(bytes[at]) << 24) | (static_cast<uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<uint32_t>(bytes[at + 2]) << 8) | static_cast<uint32_t>(bytes[at + 3]);
  };
  const uint32_t width = number(16);
  const uint32_t height = number(20);
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

std::optional<RgbaImage> loadPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    log("loadPng: cannot open %s", path.c_str());
    return std::nullopt;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  return decodeImage(bytes, path);
}

}  // namespace roost
