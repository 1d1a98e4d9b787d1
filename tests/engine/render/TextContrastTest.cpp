#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "TextContrast.h"

namespace roost {
namespace {

using testing::contrastRatio;
using testing::measureTextContrast;
using testing::relativeLuminance;

TEST(TextContrastTest, LuminanceAndRatioFollowTheWcagFormulas) {
  EXPECT_DOUBLE_EQ(relativeLuminance({0, 0, 0, 255}), 0);
  EXPECT_NEAR(relativeLuminance({255, 255, 255, 255}), 1, 1e-12);
  EXPECT_NEAR(contrastRatio(0, 1), 21, 1e-12);
  EXPECT_NEAR(contrastRatio(1, 0), 21, 1e-12);
  // #777777 on white: the figure WCAG's own examples give, 4.48.
  EXPECT_NEAR(contrastRatio(relativeLuminance({119, 119, 119, 255}), 1), 4.48, 0.01);
  // Pure green weighs most, blue least.
  EXPECT_NEAR(relativeLuminance({0, 255, 0, 255}), 0.7152, 1e-4);
  EXPECT_NEAR(relativeLuminance({0, 0, 255, 255}), 0.0722, 1e-4);
}

// A "glyph": a solid block with a one-pixel smoothed edge, over a backdrop,
// with a band of another colour around it (an outline) of some width in whole
// pixels, any direction; the ring is measured 2 to 3 pixels out from the block.
struct Picture {
  Color4B backdrop;
  Color4B band;
  int bandWidth;  // 0: no band
  Color3B text;
};

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kBlockLeft = 12;
constexpr int kBlockTop = 10;
constexpr int kBlockSize = 12;

RgbaImage drawPicture(const Picture& picture, Color3B textColor) {
  RgbaImage image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Distance outside the block in whole pixels, any direction.
      const int dx = std::max({kBlockLeft - x, x - (kBlockLeft + kBlockSize - 1), 0});
      const int dy = std::max({kBlockTop - y, y - (kBlockTop + kBlockSize - 1), 0});
      const int d = std::max(dx, dy);
      Color4B pixel = d > 0 && d <= picture.bandWidth ? picture.band : picture.backdrop;
      if (d == 0) pixel = {textColor.r, textColor.g, textColor.b, 255};
      if (d == 1) {  // the smoothed edge: a quarter of the text over what is there
        pixel.r = static_cast<unsigned char>((3 * pixel.r + textColor.r) / 4);
        pixel.g = static_cast<unsigned char>((3 * pixel.g + textColor.g) / 4);
        pixel.b = static_cast<unsigned char>((3 * pixel.b + textColor.b) / 4);
      }
      image.setPixel(x, y, pixel);
    }
  }
  return image;
}

struct Case {
  std::string name;
  Picture picture;
  Color4B expectedRing;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class TextContrastSceneTest : public ::testing::TestWithParam<Case> {};

TEST_P(TextContrastSceneTest, MeasuresTheTextAgainstThePixelsRightAroundIt) {
  const Case& c = GetParam();
  const Color3B other = testing::farColor(c.picture.text);
  const RgbaImage shown = drawPicture(c.picture, c.picture.text);
  const RgbaImage recoloured = drawPicture(c.picture, other);
  const testing::TextContrast contrast =
      measureTextContrast(shown, recoloured, c.picture.text, other, Rect(0, 0, kWidth, kHeight));

  const double text =
      relativeLuminance({c.picture.text.r, c.picture.text.g, c.picture.text.b, 255});
  EXPECT_EQ(contrast.textPixels, static_cast<size_t>(kBlockSize * kBlockSize));
  // Two pixels out all round (a square of 16 less the 14 of block and edge),
  // and three straight out from each side of the block.
  EXPECT_EQ(contrast.ringPixels, static_cast<size_t>(16 * 16 - 14 * 14 + 4 * kBlockSize));
  EXPECT_EQ(contrast.inkBounds, Rect(kBlockLeft, kBlockTop, kBlockSize, kBlockSize));
  EXPECT_DOUBLE_EQ(contrast.textLuminance, text);
  EXPECT_DOUBLE_EQ(contrast.ringLuminance, relativeLuminance(c.expectedRing));
  EXPECT_DOUBLE_EQ(contrast.ratio, contrastRatio(text, relativeLuminance(c.expectedRing)));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, TextContrastSceneTest,
    ::testing::Values(
        // White on pale peach: barely there.
        Case{"WhiteOnPeach", {{255, 226, 196, 255}, {}, 0, {255, 255, 255}}, {255, 226, 196, 255}},
        // The same text with a dark band three pixels wide: the band is what surrounds it.
        Case{"WhiteInADarkBand",
             {{255, 226, 196, 255}, {30, 20, 16, 255}, 3, {255, 255, 255}},
             {30, 20, 16, 255}},
        // A band of two pixels leaves the outer ring on the backdrop: more than
        // a tenth of the ring is light, so the light pixels set the figure.
        Case{"WhiteInANarrowBand",
             {{255, 226, 196, 255}, {30, 20, 16, 255}, 2, {255, 255, 255}},
             {255, 226, 196, 255}},
        // Dark text on a light backdrop works the other way round.
        Case{"BrownOnCream", {{255, 248, 234, 255}, {}, 0, {92, 58, 30}}, {255, 248, 234, 255}}),
    [](const auto& param) { return param.param.name; });

TEST(TextContrastTest, NoTextInTheRegionMeasuresNothing) {
  const RgbaImage frame(20, 20);
  const testing::TextContrast contrast =
      measureTextContrast(frame, frame, {255, 255, 255}, {0, 0, 0}, Rect(0, 0, 20, 20));
  EXPECT_EQ(contrast.textPixels, 0u);
  EXPECT_EQ(contrast.ratio, 0);
}

}  // namespace
}  // namespace roost
