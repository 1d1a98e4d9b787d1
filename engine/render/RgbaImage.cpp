/*
 * Converts pictures between encoded bytes and RGBA pixels in memory, leaving the coding itself to
 * SDL2 and SDL2_image. Saving wraps the pixels in a surface, encodes them into a growing byte
 * vector and passes the finished bytes to `replaceFile`, so a failed encoding never touches the
 * file. Loading goes the other way: the whole file is read into bytes, which are decoded,
 * converted to RGBA and copied row by row without padding. The size of a PNG can also be had from
 * its first bytes alone, with nothing decoded.
 */
#include "engine/render/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileIO.h"

namespace roost {

// Outside the picture this answers transparent black, so callers may sample past the edges.
Color4B RgbaImage::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // In a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The cast comes first so
  // that the product is not computed in int.
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Writes outside the picture are dropped.
void RgbaImage::setPixel(int x, int y, Color4B color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

namespace {

// An SDL stream that appends what is written to a byte vector, so that a PNG
// can be encoded in memory and written as a whole.
class MemoryWriter {
 public:
  MemoryWriter() : stream_(SDL_AllocRW()) {
    if (!stream_) return;
    stream_->type = SDL_RWOPS_UNKNOWN;
    // The callbacks find their writer through this pointer, so the writer must stay at its address
    // while the stream is in use.
    stream_->hidden.unknown.data1 = this;
    stream_->size = [](SDL_RWops* rw) { return static_cast<Sint64>(self(rw)->bytes_.size()); };
    // A position past the end is accepted and adds no bytes yet; a negative one is refused with -1
    // and the position stays.
    stream_->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
      MemoryWriter* writer = self(rw);
      Sint64 base = whence == RW_SEEK_SET   ? 0
                    : whence == RW_SEEK_CUR ? static_cast<Sint64>(writer->position_)
                                            : static_cast<Sint64>(writer->bytes_.size());
      if (base + offset < 0) return SDL_SetError("seek before the start");
      writer->position_ = static_cast<size_t>(base + offset);
      return base + offset;
    };
    stream_->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Overwrites in place and grows only past the end: with 10 bytes held and the position at 8,
    // writing 4 bytes gives 12. A gap left by a seek is filled with zeros by `resize`. The answer
    // counts items, not bytes.
    stream_->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) {
      MemoryWriter* writer = self(rw);
      const size_t length = size * count;
      if (writer->bytes_.size() < writer->position_ + length) {
        writer->bytes_.resize(writer->position_ + length);
      }
      std::memcpy(writer->bytes_.data() + writer->position_, data, length);
      writer->position_ += length;
      return count;
    };
    // Frees nothing: the destructor releases the stream.
    stream_->close = [](SDL_RWops*) { return 0; };
  }
  ~MemoryWriter() {
    if (stream_) SDL_FreeRW(stream_);
  }
  MemoryWriter(const MemoryWriter&) = delete;
  MemoryWriter& operator=(const MemoryWriter&) = delete;

  SDL_RWops* stream() const { return stream_; }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  static MemoryWriter* self(SDL_RWops* rw) {
    return static_cast<MemoryWriter*>(rw->hidden.unknown.data1);
  }

  SDL_RWops* stream_;
  std::vector<unsigned char> bytes_;
  size_t position_ = 0;
};

bool failedSave(std::string* reason, const std::string& text) {
  if (reason) *reason = text;
  return false;
}

}  // namespace

bool savePng(const RgbaImage& image, const std::string& path, std::string* reason) {
  // The surface below reads width * height * 4 bytes straight from the vector, so its size must
  // match exactly.
  if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
    logError("savePng: no pixels to write to %s", path.c_str());
    return failedSave(reason, "no pixels");
  }
  // The surface only borrows the pixels; SDL2_image does not write through it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("savePng: %s: %s", path.c_str(), SDL_GetError());
    return failedSave(reason, SDL_GetError());
  }
  MemoryWriter encoded;
  // The last argument 0 leaves the stream open, since `encoded` owns it.
  const bool made = encoded.stream() && IMG_SavePNG_RW(surface, encoded.stream(), 0) == 0;
  SDL_FreeSurface(surface);
  if (!made) {
    logError("savePng: cannot encode %s: %s", path.c_str(), IMG_GetError());
    return failedSave(reason, IMG_GetError());
  }
  std::string why;
  if (!replaceFile(path, encoded.bytes().data(), encoded.bytes().size(), &why)) {
    logError("savePng: cannot write %s: %s", path.c_str(), why.c_str());
    return failedSave(reason, why);
  }
  return true;
}

std::optional<RgbaImage> decodeImage(const std::vector<unsigned char>& bytes,
                                     const std::string& nameForLog, std::string* failure) {
  // The reason goes either to the caller or to the log, not to both.
  auto fail = [&](const std::string& reason) -> std::optional<RgbaImage> {
    if (failure) {
      *failure = reason;
    } else {
      logWarning("decodeImage: %s", reason.c_str());
    }
    return std::nullopt;
  };
  if (bytes.empty()) return fail(nameForLog + " is empty");
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL2_image close the stream, also when decoding fails.
  SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!decoded) return fail("cannot decode " + nameForLog + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) return fail("cannot convert " + nameForLog + ": " + SDL_GetError());
  // The size comes from the file: memory for it may not be there.
  std::optional<RgbaImage> image;
  try {
    image.emplace(rgba->w, rgba->h);
  } catch (const std::bad_alloc&) {
    // The surface is released here because the early return skips the release below.
    SDL_FreeSurface(rgba);
    return fail("out of memory for the pixels of " + nameForLog);
  }
  SDL_LockSurface(rgba);
  const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    // A surface row may be longer than its pixels: at width 3 and pitch 16, row 2 is read from
    // byte 32 and lands at byte 24.
    std::memcpy(&image->pixels[y * rowBytes], rows + static_cast<size_t>(y) * rgba->pitch,
                rowBytes);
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
  // 16 fixed bytes plus 4 each for width and height: at least 24 are needed.
  if (bytes.size() < sizeof(kStart) + 8 || std::memcmp(bytes.data(), kStart, sizeof(kStart)) != 0) {
    return std::nullopt;
  }
  // Bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
  auto number = [&bytes](size_t at) {
    return (static_cast<uint32_t>(bytes[at]) << 24) | (static_cast<uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<uint32_t>(bytes[at + 2]) << 8) | static_cast<uint32_t>(bytes[at + 3]);
  };
  const uint32_t width = number(16);
  const uint32_t height = number(20);
  // Larger values would not fit the int results.
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

std::optional<RgbaImage> loadPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    logWarning("loadPng: cannot open %s", path.c_str());
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration. An empty file
  // gives no bytes, which `decodeImage` reports as a failure.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  return decodeImage(bytes, path);
}

}  // namespace roost
