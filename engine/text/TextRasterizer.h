#pragma once

#include <string>
#include <vector>

#include "engine/text/TextImage.h"
#include "engine/text/TextStyle.h"

namespace roost {

class Font;

// One laid-out line: its text and where it sits in the box, in whole pixels
// with y down from the top of the box (x may be negative, and y may lie
// outside the box, when the text overflows it).
struct TextLine {
  std::string text;
  int x = 0;
  int y = 0;
  int width = 0;
};

// Where every line of a text goes in its box. `width` × `height` is the box:
// the style's box rounded up to whole pixels, with 0 on either axis replaced by
// the text's own extent. The text's extent is its widest line across and, down,
// one line height per line but the last, which takes the glyph height if that
// is taller. A missing font gives no lines and a box of 0 × 0.
struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  bool fontFound = false;
};

// Lays out and rasterises text with the fonts of `FontCache::current()`. A label
// shows the image at its content size, which is the layout's box.
class TextRasterizer {
 public:
  TextRasterizer() = delete;

  static TextLayout layout(const std::string& text, const TextStyle& style);
  // The box-sized image with the glyphs drawn where `layout` puts them; empty
  // (0 × 0) when the font is missing.
  static TextImage rasterize(const std::string& text, const TextStyle& style,
                             bool premultiplied = false);

 private:
  static TextLayout layoutWith(const Font& font, const std::string& text, const TextStyle& style);
};

}  // namespace roost
