/*
 * Sets a text in its box and paints it into an RGBA image. Both public entry points take the font
 * from the shared cache and go through `layoutWith`, so a layout and an image made from the same
 * text and style agree on size and line positions. `layoutWith` breaks and measures the lines,
 * settles the box, and only then places each line, because alignment needs the final box. Without
 * a font the result is empty.
 */
#include "engine/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontCache.h"
#include "engine/text/LineBreaker.h"

namespace roost {
namespace {

int wholePixels(float length) {
  // Rounds up so that a fractional box never loses its last partial pixel: 10.2 becomes 11. Zero
  // and negative lengths give 0, which `layoutWith` takes as no fixed size on that axis.
  return length > 0 ? static_cast<int>(std::ceil(length)) : 0;
}

// How far along the free space (box minus text) an alignment puts the text.
float freeSpaceShare(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return 0;
    case TextAlignment::Center:
      return 0.5f;
    case TextAlignment::Right:
      return 1;
  }
  return 0;
}

float freeSpaceShare(VerticalTextAlignment alignment) {
  switch (alignment) {
    case VerticalTextAlignment::Top:
      return 0;
    case VerticalTextAlignment::Center:
      return 0.5f;
    case VerticalTextAlignment::Bottom:
      return 1;
  }
  return 0;
}

int offsetInto(int box, int extent, float share) {
  // Text larger than its box gives a negative offset, and floor keeps the rounding in one
  // direction there too: a box of 10 and an extent of 13, centred, give -1.5 and so -2, where a
  // plain cast would give -1.
  return static_cast<int>(std::floor(static_cast<float>(box - extent) * share));
}

// A missing font has been logged by the cache.
Font* fontFor(const TextStyle& style) {
  return FontCache::current().font(style.fontPath, style.fontSize);
}

}  // namespace

TextLayout TextRasterizer::layoutWith(const Font& font, const std::string& text,
                                      const TextStyle& style) {
  TextLayout layout;
  layout.fontFound = true;
  layout.lineHeight = font.getLineHeight();
  const int boxWidth = wholePixels(style.box.width);
  const int boxHeight = wholePixels(style.box.height);
  const auto measure = [&font](const std::string& line) { return font.measure(line); };

  int textWidth = 0;
  for (std::string& line : breakLines(text, boxWidth, measure)) {
    const int width = font.measure(line);
    textWidth = std::max(textWidth, width);
    layout.lines.push_back({std::move(line), 0, 0, width});
  }
  const int count = static_cast<int>(layout.lines.size());
  // With a line height of 20 and a glyph height of 24, three lines take 2 × 20 + 24 = 64. No lines
  // is a case of its own, since the formula would give 4 instead of 0.
  const int textHeight = count == 0 ? 0
                                    : (count - 1) * layout.lineHeight +
                                          std::max(layout.lineHeight, font.getGlyphHeight());

  layout.width = boxWidth > 0 ? boxWidth : textWidth;
  layout.height = boxHeight > 0 ? boxHeight : textHeight;
  const int top = offsetInto(layout.height, textHeight, freeSpaceShare(style.verticalAlignment));
  const float across = freeSpaceShare(style.alignment);
  for (int i = 0; i < count; ++i) {
    TextLine& line = layout.lines[static_cast<size_t>(i)];
    line.x = offsetInto(layout.width, line.width, across);
    line.y = top + i * layout.lineHeight;
  }
  return layout;
}

TextLayout TextRasterizer::layout(const std::string& text, const TextStyle& style) {
  Font* font = fontFor(style);
  return font ? layoutWith(*font, text, style) : TextLayout{};
}

TextImage TextRasterizer::rasterize(const std::string& text, const TextStyle& style,
                                    bool premultiplied) {
  TextImage image;
  image.premultiplied = premultiplied;
  Font* font = fontFor(style);
  if (!font) return image;
  const TextLayout layout = layoutWith(*font, text, style);
  image.width = layout.width;
  image.height = layout.height;
  // Transparent everywhere: white with alpha 0 for straight alpha, all zero
  // when premultiplied.
  const uint8_t clearColor = premultiplied ? 0 : 255;
  image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4,
                      clearColor);
  // `drawLine` writes only where coverage exceeds the alpha already there, so alpha has to start
  // at 0; left at 255, no glyph would appear.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 0;
  for (const TextLine& line : layout.lines) font->drawLine(line.text, line.x, line.y, image);
  return image;
}

}  // namespace roost
