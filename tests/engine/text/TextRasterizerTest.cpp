/*
 * Lays out and rasterizes short strings with font files from disk, then checks line breaks, box
 * sizes, glyph placement and pixel bytes. A TextStyle goes to TextRasterizer::layout for the
 * numbers and to rasterize for the pixels, so one result can be held against the other. Expected
 * widths and heights are measured with the Font that FontCache returns for the same path and size,
 * so the tests don't depend on exact metrics. The tests that need an installed face skip
 * themselves when it is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextRasterizer.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

// Where Debian's font packages put the two faces the tests use.
constexpr const char* kLatinFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A macro because GTEST_SKIP returns from the function it is expanded in; inside a helper it would
// leave only the helper and the test would run on. Put it before the first use of the font.
#define REQUIRE_FONT(path)                                                              \
  do {                                                                                  \
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "font not installed: " << path; \
  } while (false)

// A zero side in the box is fitted to the text: {210, 0} wraps at 210 and grows downwards, {0, 0}
// fits both ways.
TextStyle style(const char* font, int size, Size box, TextAlignment alignment = TextAlignment::Left,
                VerticalTextAlignment vertical = VerticalTextAlignment::Top) {
  TextStyle s;
  s.fontPath = font;
  s.fontSize = size;
  s.box = box;
  s.alignment = alignment;
  s.verticalAlignment = vertical;
  return s;
}

// The columns and rows that hold any ink: {first x, last x, first y, last y}.
struct InkBounds {
  // -1 means no ink was found, so check left >= 0 before trusting the other bounds.
  int left = -1;
  int right = -1;
  int top = -1;
  int bottom = -1;
};

// Bounds are inclusive. Ink at (5, 2) and (3, 4) gives left 3, right 5, top 2, bottom 4.
InkBounds inkOf(const TextImage& image) {
  InkBounds ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.alphaAt(x, y) == 0) continue;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      if (x > ink.right) ink.right = x;
      // Rows are visited downwards, so the first inked row is the top and the latest one the
      // bottom; left and right need comparing because a later row can reach further out.
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
    }
  }
  return ink;
}

// Adds nothing between lines, so it equals the source text only where wrapping drops no character.
std::string joined(const TextLayout& layout) {
  std::string all;
  for (const TextLine& line : layout.lines) all += line.text;
  return all;
}

using TextRasterizerTest = testing::EngineTest;

TEST_F(TextRasterizerTest, ALongEnglishLineWrapsWithinTheBox) {
  REQUIRE_FONT(kLatinFont);
  const std::string text = "Slide over empty cells to lay the string of birds down on the board";
  const TextStyle wrapped = style(kLatinFont, 21, {210, 0});
  const TextLayout layout = TextRasterizer::layout(text, wrapped);
  ASSERT_TRUE(layout.fontFound);
  EXPECT_GE(layout.lines.size(), 3u);
  // With a width given, the layout reports the box's width, not that of its widest line.
  EXPECT_EQ(layout.width, 210);
  Font* font = FontCache::current().font(kLatinFont, 21);
  std::string words;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    EXPECT_LE(line.width, 210) << line.text;
    EXPECT_NE(line.text.front(), ' ');
    EXPECT_NE(line.text.back(), ' ');
    EXPECT_EQ(line.y, static_cast<int>(i) * layout.lineHeight);
    // Each line but the last must be full: adding the first word of the next line has to overflow
    // 210. If that next line is a single word, find returns npos and substr takes all of it.
    if (i + 1 < layout.lines.size()) {
      const std::string& next = layout.lines[i + 1].text;
      EXPECT_GT(font->measure(line.text + " " + next.substr(0, next.find(' '))), 210)
          << "the next word would not have fitted after \"" << line.text << "\"";
    }
    // The space at each break belongs to neither line, so one is put back before every line but
    // the first.
    words += (i ? " " : "") + line.text;
  }
  EXPECT_EQ(words, text) << "no word lost or split";
}

TEST_F(TextRasterizerTest, ChineseWithoutSpacesWrapsPerCharacter) {
  REQUIRE_FONT(kChineseFont);
  const std::string text = "把鸟儿连成一串六只同色的鸟就会消失得分";
  const TextLayout layout = TextRasterizer::layout(text, style(kChineseFont, 20, {130, 0}));
  // Nineteen characters of about 20 pixels each come to some 380, which can't fit in two lines of
  // 130.
  ASSERT_GE(layout.lines.size(), 3u);
  EXPECT_EQ(joined(layout), text) << "every character kept, in order";
  Font* font = FontCache::current().font(kChineseFont, 20);
  for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    const std::string& line = layout.lines[i].text;
    const std::string& next = layout.lines[i + 1].text;
    EXPECT_LE(layout.lines[i].width, 130);
    // The cut is a byte offset: these characters take three bytes each in UTF-8, so substr(0, 1)
    // would measure a broken sequence.
    const std::string firstOfNext = next.substr(0, decodeUtf8(next)[0].end);
    EXPECT_GT(font->measure(line + firstOfNext), 130) << "line " << i << " was filled";
  }
}

TEST_F(TextRasterizerTest, TheImageIsTheBoxWhateverTheText) {
  REQUIRE_FONT(kLatinFont);
  struct Case {
    const char* name;
    std::string text;
    Size box;
    // Set where the box gives 0 for that side and the size must come from the text.
    bool fitsWidth;
    bool fitsHeight;
  };
  const std::vector<Case> cases = {
      {"a given box", "OK", {113, 41}, false, false},
      {"fractions round up", "OK", {150.5f, 30.2f}, false, false},
      {"a box as high as the text", "one\ntwo\nthree", {200, 0}, false, true},
      {"a box as wide as the text", "one\nthree", {0, 50}, true, false},
      {"text taller than its box", "one\ntwo\nthree", {200, 20}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextStyle s = style(kLatinFont, 21, c.box);
    const TextLayout layout = TextRasterizer::layout(c.text, s);
    const TextImage image = TextRasterizer::rasterize(c.text, s);
    EXPECT_EQ(image.width, layout.width);
    EXPECT_EQ(image.height, layout.height);
    // Four bytes a pixel, with no padding between rows.
    EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width * image.height * 4));
    Font* font = FontCache::current().font(kLatinFont, 21);
    int widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    const int lines = static_cast<int>(layout.lines.size());
    // Lines are a line height apart, but the last one needs room for its glyphs if they are
    // taller. Three lines with line height 20 and glyph height 24 take 2 * 20 + 24 = 64.
    const int tall = (lines - 1) * font->getLineHeight() +
                     std::max(font->getLineHeight(), font->getGlyphHeight());
    // A given side wins even when the text is larger, and a fraction rounds up so nothing is cut:
    // 150.5 becomes 151.
    EXPECT_EQ(layout.width, c.fitsWidth ? widest : static_cast<int>(std::ceil(c.box.width)));
    EXPECT_EQ(layout.height, c.fitsHeight ? tall : static_cast<int>(std::ceil(c.box.height)));
  }
}

TEST_F(TextRasterizerTest, AlignmentMovesTheGlyphsInTheBox) {
  REQUIRE_FONT(kLatinFont);
  struct Case {
    TextAlignment across;
    VerticalTextAlignment down;
    float x;  // where the ink's middle should be, as a share of the free width
    float y;
  };
  const std::vector<Case> cases = {
      {TextAlignment::Left, VerticalTextAlignment::Top, 0, 0},
      {TextAlignment::Center, VerticalTextAlignment::Center, 0.5f, 0.5f},
      {TextAlignment::Right, VerticalTextAlignment::Bottom, 1, 1},
      {TextAlignment::Center, VerticalTextAlignment::Top, 0.5f, 0},
      {TextAlignment::Left, VerticalTextAlignment::Bottom, 0, 1},
  };
  // Larger than the word both ways, so there is free space to share out on both axes.
  const Size box{300, 120};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "across " << c.x << ", down " << c.y);
    const TextStyle s = style(kLatinFont, 24, box, c.across, c.down);
    const TextLayout layout = TextRasterizer::layout("Perch", s);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    const int textHeight =
        std::max(layout.lineHeight, FontCache::current().font(kLatinFont, 24)->getGlyphHeight());
    // A word 60 wide leaves 240 free: x is 0 at the left, 120 centred and 240 at the right, give
    // or take a pixel of rounding.
    EXPECT_NEAR(line.x, (box.width - static_cast<float>(line.width)) * c.x, 1);
    EXPECT_NEAR(line.y, (box.height - static_cast<float>(textHeight)) * c.y, 1);

    // The layout only says where the line belongs; the ink shows that rasterize drew it there.
    // Sideways it may stray 2 pixels, since a glyph can overhang its advance.
    const InkBounds ink = inkOf(TextRasterizer::rasterize("Perch", s));
    ASSERT_GE(ink.left, 0) << "something was drawn";
    EXPECT_GE(ink.left, line.x - 2);
    EXPECT_LE(ink.right, line.x + line.width + 2);
    EXPECT_GE(ink.top, line.y);
    EXPECT_LE(ink.bottom, line.y + textHeight);
  }
}

TEST_F(TextRasterizerTest, GlyphsAreWhiteWithCoverageInAlpha) {
  REQUIRE_FONT(kLatinFont);
  const TextStyle s = style(kLatinFont, 30, {0, 0});
  for (bool premultiplied : {false, true}) {
    SCOPED_TRACE(premultiplied ? "premultiplied" : "straight");
    const TextImage image = TextRasterizer::rasterize("Ab", s, premultiplied);
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(image.premultiplied, premultiplied);
    int inked = 0;
    int partial = 0;
    // One flag for the whole image, so a wrong format fails once and not once a pixel.
    bool colourRight = true;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
      const uint8_t alpha = image.pixels[i + 3];
      // Premultiplied white equals its alpha, so coverage 128 gives 128 in all four bytes.
      // Straight white stays 255 even where alpha is 0, and the loop checks those pixels too.
      const uint8_t expected = premultiplied ? alpha : 255;
      colourRight = colourRight && image.pixels[i] == expected && image.pixels[i + 1] == expected &&
                    image.pixels[i + 2] == expected;
      inked += alpha > 0;
      partial += alpha > 0 && alpha < 255;
    }
    EXPECT_TRUE(colourRight);
    EXPECT_GT(inked, 0);
    EXPECT_GT(partial, 0) << "edges are smoothed";
  }
}

TEST_F(TextRasterizerTest, AMissingFontGivesAnEmptyImageAndALogLine) {
  const std::string missing = "/nonexistent/Fonts/Unkempt.ttf";
  const TextStyle s = style(missing.c_str(), 21, {200, 40});
  const TextImage image = TextRasterizer::rasterize("hello", s);
  EXPECT_EQ(image.width, 0);
  EXPECT_EQ(image.height, 0);
  EXPECT_TRUE(image.pixels.empty());
  // Counted before layout() runs below, so this line comes from rasterize alone.
  ASSERT_EQ(reports.logLines().size(), 1u);
  EXPECT_NE(reports.logLines()[0].find(missing), std::string::npos);
  const TextLayout layout = TextRasterizer::layout("hello", s);
  EXPECT_FALSE(layout.fontFound);
  EXPECT_EQ(layout.width, 0);
  EXPECT_TRUE(layout.lines.empty());
}

TEST_F(TextRasterizerTest, FontsAreOpenedOncePerFileAndSize) {
  REQUIRE_FONT(kLatinFont);
  // A cache of its own, so count() covers just the fonts this test opens.
  FontCache cache;
  Font* font = cache.font(kLatinFont, 20);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(cache.font(kLatinFont, 20), font);
  Font* larger = cache.font(kLatinFont, 40);
  ASSERT_NE(larger, nullptr);
  EXPECT_NE(larger, font);
  EXPECT_GT(larger->measure("birds"), font->measure("birds"));
  EXPECT_EQ(cache.count(), 2u);
  // The refused request must leave no entry behind, which the unchanged count confirms.
  EXPECT_EQ(cache.font(kLatinFont, 0), nullptr) << "no size, no font";
  EXPECT_EQ(cache.count(), 2u);
  cache.clear();
  EXPECT_EQ(cache.count(), 0u);
}

}  // namespace
}  // namespace roost
