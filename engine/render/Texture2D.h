#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Geometry.h"

namespace roost {

// A picture on the GPU, from a PNG file or from RGBA pixels that the caller made
// (a label's rendered text, a generated dot).
//
// The GPU copy is made on first use by the renderer, not at creation, so
// pictures can be loaded (and their sizes known) where no drawing context
// exists, in tests say. Every live texture remembers its source: its file, or
// a copy of the pixels it was made from. After a lost drawing context the
// renderer makes every live texture again from that source.
//
// Colours are stored premultiplied by alpha (see BlendMode). Texture
// coordinates run from the picture's top left (0, 0) to its bottom right (1, 1).
// One pixel is one point (content scale factor 1).
class Texture2D : public Object {
 public:
  // How the alpha of given pixels relates to their colours.
  enum class Alpha { Straight, Premultiplied };

  // A picture file (the path resolved through FileSystem). A missing file, or
  // one that cannot be decoded, gives null and a log line. A PNG file's size is
  // read from its header and its pixels are decoded on a thread of their own,
  // so that several pictures decode at once and beside whatever the main
  // thread does until their first draw, which waits for them; if they then
  // turn out undecodable, that is logged and the texture draws nothing.
  static Texture2D* createWithFile(const std::string& path);
  // `rgba` holds width × height pixels of 4 bytes (red, green, blue, alpha),
  // rows from the top, no padding. The pixels are copied and kept. Empty or
  // oversized input gives null and a log line.
  static Texture2D* createWithPixels(const uint8_t* rgba, int width, int height,
                                     Alpha alpha = Alpha::Straight);

  ~Texture2D() override;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  // In points, equal to pixels.
  Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The full path of the source file; empty for textures made from pixels.
  const std::string& getPath() const { return path_; }
  bool hasPremultipliedAlpha() const { return true; }
  // Different for every texture made in the process, so that a texture made
  // where a freed one was is never taken for it.
  uint64_t getSerial() const { return serial_; }

  // Linear filtering (the default) or nearest-pixel filtering.
  void setSmooth(bool smooth);
  bool isSmooth() const { return smooth_; }
  // Every pixel has full alpha: drawn opaque, it needs no blending.
  bool isOpaque();

  // --- For the renderer (a drawing context must be current)
  // The GL texture name, uploading the source first when there is no GPU copy.
  // 0 when the source can no longer be read. `exact` says the draw maps texels
  // one to one onto pixel centres, where nearest sampling gives what linear
  // filtering would, for less work; the texture, bound, samples accordingly.
  unsigned prepareForDrawing(bool exact = false);
  bool hasGpuCopy() const { return name_ != 0; }
  // Every live texture: deletes its GPU copy (the context is still there), or
  // forgets it (the context is gone). Either way the next use uploads again.
  static void deleteAllGpuCopies();
  static void forgetAllGpuCopies();
  // Every live texture uploads its source now.
  static void uploadAll();
  static size_t liveTextureCount();

 protected:
  Texture2D();

 private:
  bool initWithFile(const std::string& path);
  bool initWithPixels(const uint8_t* rgba, int width, int height, Alpha alpha);
  bool upload();
  // Takes over the pixels decoded on their own thread, once they are there.
  void finishDecoding();
  // Sets the bound GPU copy's filter when it differs from what it has.
  void applyFilter(bool smooth);

  int width_ = 0;
  int height_ = 0;
  std::string path_;
  // Premultiplied pixels waiting for upload. Kept for good for textures made
  // from pixels; for file textures, dropped once uploaded (the file is the source).
  std::vector<uint8_t> pixels_;
  struct Decoded {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::string failure;  // empty when decoded
  };
  std::future<Decoded> decoding_;
  bool undecodable_ = false;
  unsigned name_ = 0;
  uint64_t serial_ = 0;
  bool smooth_ = true;
  bool opaque_ = false;
  bool gpuSmooth_ = true;  // the GPU copy's filter
};

}  // namespace roost
