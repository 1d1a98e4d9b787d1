#pragma once

#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;  // SDL_ttf's own declaration

namespace roost {

struct TextImage;

// One TrueType (or OpenType) face at one size, opened through SDL2_ttf from
// the file's bytes as the resource roots give them.
// Sizes are points at 72 dpi, so a point is a pixel at content scale 1.
// Requires SDL_ttf to be initialised (FontCache does that).
class Font {
 public:
  // A face's file, shared by the fonts of every size opened from it.
  using File = std::shared_ptr<const std::vector<unsigned char>>;

  // The file at `path` as FileSystem reads it (a full path, or a name of a
  // root), bounded by kMaxFontFileSize; null with a log line naming the file
  // when it cannot be read.
  static File readFile(const std::string& path);
  // Null (with a log line naming the file) when it cannot be read or opened.
  static std::unique_ptr<Font> open(const std::string& path, int size);
  // From a file read before; null when `file` is, or with a log line when the
  // face cannot be opened at `size`.
  static std::unique_ptr<Font> open(const std::string& path, const File& file, int size);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int getSize() const { return size_; }
  // Distance between the tops of two lines.
  int getLineHeight() const { return lineHeight_; }
  // Height of one line's glyphs, from the highest ascent to the lowest descent.
  int getGlyphHeight() const { return glyphHeight_; }
  // Width of the UTF-8 text in pixels (0 for the empty text).
  int measure(const std::string& text) const;
  // Adds the coverage of the text's glyphs to the image's alpha, the line's
  // top left corner at (x, y) (pixels, y down), clipped to the image. Where
  // lines overlap the higher coverage wins.
  void drawLine(const std::string& text, int x, int y, TextImage& image) const;

 private:
  Font(TTF_Font* font, int size, File file);

  File file_;  // the face's bytes, which font_ reads while it is open
  TTF_Font* font_;
  int size_;
  int lineHeight_;
  int glyphHeight_;
};

}  // namespace roost
