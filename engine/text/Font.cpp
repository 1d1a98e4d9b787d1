/*
 * Opens a font face from bytes in memory, measures text with it and draws single lines into a
 * `TextImage`. `readFile` gives shared bytes, `open` puts an SDL stream over them, and the
 * resulting `Font` holds both the face and a share of the bytes. `drawLine` has SDL_ttf render the
 * line to a surface of its own, then merges that surface's alpha into the part of the image it
 * covers.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileSystem.h"
#include "engine/text/TextImage.h"

namespace roost {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The rendered line in one known layout, whatever SDL_ttf chose.
SurfacePtr renderWhite(TTF_Font* font, const std::string& text) {
  // Blended rendering puts the glyph coverage in the alpha channel, which `drawLine` reads as the
  // top byte of each ARGB8888 pixel. Null when rendering or conversion fails.
  SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!rendered || rendered->format->format == SDL_PIXELFORMAT_ARGB8888) return rendered;
  return SurfacePtr(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

Font::File Font::readFile(const std::string& path) {
  // Through the resource roots, so that a font inside the app's package opens
  // as one in a folder does.
  FileRead file = FileSystem::current()->readResource(path, kMaxFontFileSize);
  if (!file.read()) {
    logWarning("Font: cannot open %s: %s", path.c_str(), file.reason.c_str());
    return nullptr;
  }
  return std::make_shared<const FileData>(std::move(file.data));
}

std::unique_ptr<Font> Font::open(const std::string& path, int size) {
  // With a bad size the file is not read at all; the other `open` logs the size and returns null.
  return open(path, size > 0 ? readFile(path) : nullptr, size);
}

std::unique_ptr<Font> Font::open(const std::string& path, const File& file, int size) {
  if (size <= 0) {
    logWarning("Font: cannot open %s at size %d", path.c_str(), size);
    return nullptr;
  }
  // Silent, because `readFile` has already logged the reason.
  if (!file) return nullptr;
  // SDL_ttf reads the face from these bytes for as long as it is open; the
  // font keeps them, and closing the font frees the stream (freesrc).
  SDL_RWops* stream = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  // The 1 hands the stream over to SDL_ttf, which closes it even when opening fails, so it must
  // not be freed here.
  TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, size) : nullptr;
  if (!font) {
    logWarning("Font: cannot open %s: %s", path.c_str(), TTF_GetError());
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(font, size, file));
}

Font::Font(TTF_Font* font, int size, File file)
    : file_(std::move(file)),
      font_(font),
      size_(size),
      lineHeight_(TTF_FontLineSkip(font)),
      glyphHeight_(TTF_FontHeight(font)) {}

Font::~Font() {
  // Runs before the members are destroyed, so `file_` still holds the bytes while the face closes.
  TTF_CloseFont(font_);
}

int Font::measure(const std::string& text) const {
  if (text.empty()) return 0;
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font_, text.c_str(), &width, &height) != 0) return 0;
  return width;
}

void Font::drawLine(const std::string& text, int x, int y, TextImage& image) const {
  if (text.empty() || image.empty()) return;
  SurfacePtr line = renderWhite(font_, text);
  if (!line) {
    logWarning("Font: cannot render a line: %s", TTF_GetError());
    return;
  }
  const int fromX = std::max(0, -x);
  const int toX = std::min(line->w, image.width - x);
  const int fromY = std::max(0, -y);
  const int toY = std::min(line->h, image.height - y);
  if (fromX >= toX || fromY >= toY) return;  // wholly outside the box
  const bool locked = SDL_MUSTLOCK(line.get()) && SDL_LockSurface(line.get()) == 0;
  for (int row = fromY; row < toY; ++row) {
    // Rows are `pitch` bytes apart, which may be more than the width times 4.
    const auto* source = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(line->pixels) + static_cast<size_t>(row) * line->pitch);
    uint8_t* target = image.pixels.data() + image.offsetOf(x + fromX, y + row);
    for (int column = fromX; column < toX; ++column, target += 4) {
      const auto alpha = static_cast<uint8_t>(source[column] >> 24);
      // 200 over 120 is written, 80 over 120 is not; a pixel without coverage never changes the
      // image.
      if (alpha <= target[3]) continue;
      target[3] = alpha;
      if (image.premultiplied) target[0] = target[1] = target[2] = alpha;
    }
  }
  if (locked) SDL_UnlockSurface(line.get());
}

}  // namespace roost
