/*
 * Turns picture files and caller-made pixels into premultiplied RGBA and uploads them to GL when a
 * draw first needs them. For a PNG only the header is read at once; its pixels are decoded in a
 * future that finishDecoding collects when upload or isOpaque asks. File textures drop their
 * pixels after upload and read the file again once their GL name has gone back to 0. A
 * process-wide list of live textures lets the static methods reset or upload all of them; it has
 * no lock, so textures must be made and destroyed on one thread.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/GL.h"
#include "engine/render/RgbaImage.h"

namespace roost {

namespace {

// Larger pictures than any phone takes are refused before any allocation.
constexpr int kMaxSide = 16384;

// Every texture alive, so that a lost context can be made good.
std::vector<Texture2D*>& liveTextures() {
  // Allocated once and never destroyed, so that textures freed during exit can still take
  // themselves off the list.
  static std::vector<Texture2D*>* textures = new std::vector<Texture2D*>();
  return *textures;
}

bool allOpaque(const std::vector<uint8_t>& pixels) {
  // Alpha is the fourth byte of each pixel. An empty buffer counts as opaque.
  for (size_t i = 3; i < pixels.size(); i += 4) {
    if (pixels[i] != 255) return false;
  }
  return true;
}

void premultiply(std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const unsigned alpha = pixels[i + 3];
    for (size_t c = 0; c < 3; ++c) {
      // Adding 127 rounds to the nearest value instead of down: 100 at alpha 129 is 12900 / 255 =
      // 50.6, and (12900 + 127) / 255 gives 51. Alpha 255 leaves the colour unchanged.
      pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * alpha + 127) / 255);
    }
  }
}

std::optional<std::vector<uint8_t>> readPremultiplied(const std::string& fullPath, int* width,
                                                      int* height) {
  std::optional<FileData> bytes = FileSystem::current()->getFileData(fullPath);
  if (!bytes) return std::nullopt;
  std::optional<RgbaImage> image = decodeImage(*bytes, fullPath);
  if (!image) return std::nullopt;
  *width = image->width;
  *height = image->height;
  premultiply(image->pixels);
  return std::move(image->pixels);
}

}  // namespace

Texture2D::Texture2D() {
  static uint64_t lastSerial = 0;
  // Counting starts at 1, so 0 never is a texture's serial.
  serial_ = ++lastSerial;
  liveTextures().push_back(this);
}

Texture2D::~Texture2D() {
  if (name_ != 0) {
    GLuint name = name_;
    glDeleteTextures(1, &name);
  }
  auto& live = liveTextures();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Texture2D* Texture2D::createWithFile(const std::string& path) {
  auto* texture = new Texture2D();
  return finishCreate(texture, texture->initWithFile(path));
}

Texture2D* Texture2D::createWithPixels(const uint8_t* rgba, int width, int height, Alpha alpha) {
  auto* texture = new Texture2D();
  return finishCreate(texture, texture->initWithPixels(rgba, width, height, alpha));
}

bool Texture2D::initWithFile(const std::string& path) {
  path_ = FileSystem::current()->fullPathForFilename(path);
  std::optional<FileData> bytes = FileSystem::current()->getFileData(path_);
  const std::optional<std::pair<int, int>> size =
      bytes ? pngSize(*bytes) : std::optional<std::pair<int, int>>();
  // The header's size is published before the pixels exist, so callers can lay out at once;
  // finishDecoding later holds the decoder to it.
  if (size && size->first <= kMaxSide && size->second <= kMaxSide) {
    width_ = size->first;
    height_ = size->second;
    // The decoder's one-time set-up stays on this thread.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)pngReady;
    // Nothing on the decoding thread touches the engine or logs.
    decoding_ = std::async(std::launch::async, [bytes = std::move(*bytes), name = path_] {
      Decoded decoded;
      std::optional<RgbaImage> image = decodeImage(bytes, name, &decoded.failure);
      // SDL keeps its error text per thread; this thread is not SDL's, so
      // nothing would free it when it ends.
      SDL_TLSCleanup();
      if (!image) return decoded;
      premultiply(image->pixels);
      decoded.opaque = allOpaque(image->pixels);
      decoded.width = image->width;
      decoded.height = image->height;
      decoded.pixels = std::move(image->pixels);
      return decoded;
    });
    // Success here means only that the header was readable. A failed decode comes to light in
    // finishDecoding.
    return true;
  }
  std::optional<std::vector<uint8_t>> pixels = readPremultiplied(path_, &width_, &height_);
  if (!pixels) {
    logWarning("Texture2D: cannot load the picture %s", path.c_str());
    return false;
  }
  pixels_ = std::move(*pixels);
  opaque_ = allOpaque(pixels_);
  return true;
}

void Texture2D::finishDecoding() {
  // Taking the result leaves the future invalid, so the work below runs once and later calls
  // return here. Textures made without a decoding thread return here too.
  if (!decoding_.valid()) return;
  Decoded decoded = decoding_.get();
  // Callers may already have used the size from the header, so a picture decoded to another size
  // is refused like a failed one.
  if (!decoded.failure.empty() || decoded.width != width_ || decoded.height != height_) {
    if (!decoded.failure.empty()) logWarning("decodeImage: %s", decoded.failure.c_str());
    logWarning("Texture2D: cannot load the picture %s", path_.c_str());
    // Keeps upload from taking the empty pixel buffer for one dropped after an earlier upload and
    // reading the file again at every draw.
    undecodable_ = true;
    return;
  }
  pixels_ = std::move(decoded.pixels);
  opaque_ = decoded.opaque;
}

bool Texture2D::isOpaque() {
  finishDecoding();
  return opaque_;
}

bool Texture2D::initWithPixels(const uint8_t* rgba, int width, int height, Alpha alpha) {
  if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    logWarning("Texture2D: refused pixels of %d x %d", width, height);
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  if (alpha == Alpha::Straight) premultiply(pixels_);
  opaque_ = allOpaque(pixels_);
  return true;
}

void Texture2D::setSmooth(bool smooth) {
  if (smooth_ == smooth) return;
  // Only the wish is recorded, since no GL context need be current here; prepareForDrawing passes
  // it on at the next draw.
  smooth_ = smooth;
}

void Texture2D::applyFilter(bool smooth) {
  // GL sets parameters on whichever texture is bound, so the caller binds this one first. Skipping
  // an unchanged filter saves two GL calls per draw.
  if (gpuSmooth_ == smooth) return;
  gpuSmooth_ = smooth;
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

unsigned Texture2D::prepareForDrawing(bool exact) {
  if (name_ == 0 && !upload()) return 0;
  glBindTexture(GL_TEXTURE_2D, name_);
  // An exact draw samples nearest without touching smooth_, so the next inexact draw of a smooth
  // texture goes back to linear.
  applyFilter(smooth_ && !exact);
  return name_;
}

bool Texture2D::upload() {
  finishDecoding();
  if (undecodable_) return false;
  if (pixels_.empty()) {
    // A file texture whose pixels went to an earlier context: read them again.
    int width = 0;
    int height = 0;
    std::optional<std::vector<uint8_t>> pixels = readPremultiplied(path_, &width, &height);
    // The file may have changed since it was first read; another size would contradict what
    // callers were told.
    if (!pixels || width != width_ || height != height_) {
      logWarning("Texture2D: cannot make %s again", path_.c_str());
      return false;
    }
    pixels_ = std::move(*pixels);
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels_.data());
  // Pictures of any size: ES 2.0 samples those only without mipmaps and repeat.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The filter is always set on a new texture: GL's default wants mipmaps.
  gpuSmooth_ = !smooth_;
  // With gpuSmooth_ set to the opposite value, this call cannot take applyFilter's early return.
  applyFilter(smooth_);
  name_ = name;
  // An empty path marks a texture made from pixels, whose buffer is its only source and must stay.
  // opaque_ was worked out before this point and outlives the dropped pixels.
  if (!path_.empty()) {
    pixels_.clear();
    pixels_.shrink_to_fit();
  }
  return true;
}

void Texture2D::deleteAllGpuCopies() {
  for (Texture2D* texture : liveTextures()) {
    if (texture->name_ == 0) continue;
    GLuint name = texture->name_;
    glDeleteTextures(1, &name);
    texture->name_ = 0;
  }
}

void Texture2D::forgetAllGpuCopies() {
  // No glDeleteTextures here: the names died with their context, and in a new one the same numbers
  // may belong to other textures.
  for (Texture2D* texture : liveTextures()) texture->name_ = 0;
}

void Texture2D::uploadAll() {
  // Textures that still have a GPU copy are merely bound again, and the last one handled stays
  // bound.
  for (Texture2D* texture : liveTextures()) texture->prepareForDrawing();
}

size_t Texture2D::liveTextureCount() {
  return liveTextures().size();
}

}  // namespace roost
