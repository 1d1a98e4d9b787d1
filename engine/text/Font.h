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
  // `path` as FileSystem reads it (a full path, or a name of a root). Null
  // (with a log line naming the file) when it cannot be read or opened.
  static std::unique_ptr<Font> open(const std::string& path, int size);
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
  Font(TTF_Font* font, int size, std::vector<unsigned char> bytes);

  std::vector<unsigned char> bytes_;  // the face's file, read by font_
  TTF_Font* font_;
  int size_;
  int lineHeight_;
  int glyphHeight_;
};

}  // namespace roost
