#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/text/TextOutline.h"

namespace roost {
namespace {

constexpr int kSize = 9;
// A glyph: a fully covered square of 3 × 3 pixels in the middle of a 9 × 9 box.
constexpr int kInkFrom = 3;
constexpr int kInkTo = 5;

TextImage squareGlyph() {
  TextImage image;
  image.width = kSize;
  image.height = kSize;
  image.pixels.assign(kSize * kSize * 4, 0);
  for (int y = kInkFrom; y <= kInkTo; ++y) {
    for (int x = kInkFrom; x <= kInkTo; ++x) {
      uint8_t* pixel = &image.pixels[image.offsetOf(x, y)];
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
    }
  }
  return image;
}

struct Pixel {
  int r, g, b, a;
};

Pixel at(const TextImage& image, int x, int y) {
  const uint8_t* p = &image.pixels[image.offsetOf(x, y)];
  return {p[0], p[1], p[2], p[3]};
}

TEST(TextOutlineTest, NeitherWideNorMovedIsNone) {
  EXPECT_FALSE(TextOutline{}.enabled());
  EXPECT_FALSE((TextOutline{{0, 0, 0}, 0, 2, {}}.enabled()));
  EXPECT_TRUE((TextOutline{{0, 0, 0}, 1, 0, {}}.enabled()));
  EXPECT_TRUE((TextOutline{{0, 0, 0}, 0, 1, {1, -1}}.enabled()));
  // Width and softness rounded up, plus the larger step of the offset.
  EXPECT_EQ((TextOutline{{0, 0, 0}, 2.5f, 1, {}}.margin()), 4);
  EXPECT_EQ((TextOutline{{0, 0, 0}, 1, 0, {2, -3}}.margin()), 4);
}

TEST(TextOutlineTest, TheBandRingsTheGlyphsFullThenFadesAndTheGlyphsStayWhite) {
  const TextOutline outline{{40, 20, 10}, 2, 2, {}};
  const TextImage image = drawOutlineUnder(squareGlyph(), outline);
  const int m = outline.margin();
  ASSERT_EQ(m, 4);
  EXPECT_TRUE(image.premultiplied);
  ASSERT_EQ(image.width, kSize + 2 * m);
  ASSERT_EQ(image.height, kSize + 2 * m);

  // Along the row through the glyph's middle, going right from its edge (the
  // edge lies half a pixel past the last covered centre).
  const int y = m + 4;
  const int edge = m + kInkTo;
  const Pixel glyph = at(image, edge, y);
  EXPECT_EQ(glyph.r, 255);
  EXPECT_EQ(glyph.a, 255);
  // 0.5 and 1.5 pixels out: full band, its colour premultiplied by full alpha.
  for (int step : {1, 2}) {
    const Pixel band = at(image, edge + step, y);
    EXPECT_EQ(band.a, 255) << step;
    EXPECT_EQ(band.r, 40) << step;
    EXPECT_EQ(band.g, 20) << step;
    EXPECT_EQ(band.b, 10) << step;
  }
  // 2.5 and 3.5 out lie 0.5 and 1.5 into the softness of 2: three quarters
  // and a quarter of the band.
  EXPECT_EQ(at(image, edge + 3, y).a, 191);
  EXPECT_EQ(at(image, edge + 4, y).a, 64);
  EXPECT_EQ(at(image, edge + 4, y).r, 10);
  // The corners of the picture are beyond the band's reach.
  EXPECT_EQ(at(image, 0, 0).a, 0);
  EXPECT_EQ(at(image, image.width - 1, image.height - 1).a, 0);
}

TEST(TextOutlineTest, AnOffsetCastsTheBandToOneSideOnly) {
  // Two pixels right and two down (y up), one pixel wide, hard.
  const TextOutline shadow{{0, 0, 0}, 1, 0, {2, -2}};
  const TextImage image = drawOutlineUnder(squareGlyph(), shadow);
  const int m = shadow.margin();
  const int middle = m + 4;
  EXPECT_EQ(at(image, m + kInkFrom - 1, middle).a, 0) << "nothing to the left";
  EXPECT_EQ(at(image, middle, m + kInkFrom - 1).a, 0) << "nothing above";
  EXPECT_EQ(at(image, m + kInkTo + 2, middle + 2).a, 255) << "the shadow lies down and right";
  EXPECT_EQ(at(image, m + kInkTo + 2, middle + 2).r, 0) << "and is black";
  // Where the shadow lies under the glyph the glyph is drawn over it.
  const Pixel over = at(image, m + kInkTo, m + kInkTo);
  EXPECT_EQ(over.r, 255);
  EXPECT_EQ(over.a, 255);
}

TEST(TextOutlineTest, HalfCoveredEdgesBlendGlyphOverBand) {
  TextImage glyphs = squareGlyph();
  // Half cover the pixel right of the square's middle row.
  uint8_t* half = &glyphs.pixels[glyphs.offsetOf(kInkTo + 1, 4)];
  half[0] = half[1] = half[2] = half[3] = 128;
  const TextOutline outline{{100, 100, 100}, 2, 0, {}};
  const TextImage image = drawOutlineUnder(glyphs, outline);
  const int m = outline.margin();
  // Half white over half of the band's grey: 128 + 0.5 × 100, fully opaque.
  const Pixel edge = at(image, m + kInkTo + 1, m + 4);
  EXPECT_NEAR(edge.r, 128 + 50, 1);
  EXPECT_EQ(edge.a, 255);
}

TEST(TextOutlineTest, AnEmptyImageStaysEmpty) {
  const TextImage image = drawOutlineUnder(TextImage{}, TextOutline{{0, 0, 0}, 2, 1, {}});
  EXPECT_TRUE(image.empty());
}

}  // namespace
}  // namespace roost
