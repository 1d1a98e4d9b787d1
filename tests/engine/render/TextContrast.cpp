/*
 * Measures how well text can be read by comparing two renders that differ only in the text's
 * colour. For a label, the current colour is swapped for a far one between two draws, and its box
 * is mapped to frame pixels to limit the search. The measurement then turns the pixel differences
 * into shares of text, sorts pixels into text and surrounding ring, and reduces their luminances
 * to one ratio. No state is kept between calls.
 */
#include "TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/node/Node.h"
#include "engine/view/View.h"
#include "engine/widgets/Label.h"

namespace roost::testing {

namespace {

// These two shares are fractions of the strongest change found, not of the full colour change, so
// translucent text is still found. If the strongest pixel shows 0.5, text starts at 0.45 and the
// inside lies above 0.25.
constexpr double kTextShare = 0.9;
constexpr double kInsideShare = 0.5;
constexpr double kRingPercentile = 0.1;
constexpr float kLabelMargin = 8;

// Undoes the sRGB curve. Values up to 10 take the straight part, as 10 / 255 is about 0.039; 119
// takes the power and gives about 0.184.
double channelLuminance(unsigned char value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Runs from 0 to 765 and ignores alpha. The channels are widened to int before subtracting, so a
// negative difference doesn't wrap.
int channelDistance(Color4B a, Color4B b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

double relativeLuminance(Color4B color) {
  return 0.2126 * channelLuminance(color.r) + 0.7152 * channelLuminance(color.g) +
         0.0722 * channelLuminance(color.b);
}

double contrastRatio(double luminanceA, double luminanceB) {
  const double lighter = std::max(luminanceA, luminanceB);
  const double darker = std::min(luminanceA, luminanceB);
  return (lighter + 0.05) / (darker + 0.05);
}

std::ostream& operator<<(std::ostream& out, const TextContrast& contrast) {
  return out << "contrast " << contrast.ratio << ":1 (text luminance " << contrast.textLuminance
             << " over " << contrast.textPixels << " pixels, ring " << contrast.ringLuminance
             << " over " << contrast.ringPixels << " pixels)";
}

// Picks the farther end of each channel: 127 becomes 255 and 128 becomes 0. A channel thus moves
// by at least 128, which meets the demand measureTextContrast makes on its two colours.
Color3B farColor(Color3B color) {
  auto far = [](unsigned char c) -> unsigned char { return c < 128 ? 255 : 0; };
  return {far(color.r), far(color.g), far(color.b)};
}

TextContrast measureTextContrast(const RgbaImage& shown, const RgbaImage& recoloured,
                                 Color3B shownColor, Color3B otherColor, Rect region,
                                 int ringWidth) {
  // An early return leaves the ratio at 0, below the 1 that equal colours give, so a failed
  // measurement can't pass a check for minimum contrast.
  TextContrast result;
  if (shown.width != recoloured.width || shown.height != recoloured.height) return result;
  // Rounds outward so that partly covered pixels count, then cuts to the frame. The right and
  // bottom ends are exclusive: x from 3.6 to 9.2 gives columns 3 to 9.
  const int x0 = std::max(0, static_cast<int>(std::floor(region.minX())));
  const int y0 = std::max(0, static_cast<int>(std::floor(region.minY())));
  const int x1 = std::min(shown.width, static_cast<int>(std::ceil(region.maxX())));
  const int y1 = std::min(shown.height, static_cast<int>(std::ceil(region.maxY())));
  if (x1 <= x0 || y1 <= y0) return result;
  const int w = x1 - x0;
  const int h = y1 - y0;
  const double fullChange = channelDistance({shownColor.r, shownColor.g, shownColor.b, 255},
                                            {otherColor.r, otherColor.g, otherColor.b, 255});
  // Equal colours would make the share below a division by zero.
  if (fullChange <= 0) return result;

  // Each pixel's share of text, and the most that any pixel shows.
  std::vector<double> share(static_cast<size_t>(w) * h);
  double most = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // White text redrawn in black changes a fully covered pixel by 765, a share of 1; a
      // quarter-covered edge pixel changes by about 191, a share of about 0.25.
      const double s =
          channelDistance(shown.pixelAt(x0 + x, y0 + y), recoloured.pixelAt(x0 + x, y0 + y)) /
          fullChange;
      share[static_cast<size_t>(y) * w + x] = s;
      most = std::max(most, s);
    }
  }
  // Without this exit both thresholds would be 0 and every pixel of an unchanged region would
  // count as text.
  if (most <= 0) return result;
  auto shareAt = [&](int x, int y) { return share[static_cast<size_t>(y) * w + x]; };

  std::vector<double> text;
  std::vector<double> ring;
  int inkLeft = w;
  int inkTop = h;
  int inkRight = -1;
  int inkBottom = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double s = shareAt(x, y);
      if (s > kInsideShare * most) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
        inkTop = std::min(inkTop, y);
        inkBottom = std::max(inkBottom, y);
      }
      const double luminance = relativeLuminance(shown.pixelAt(x0 + x, y0 + y));
      if (s >= kTextShare * most) {
        text.push_back(luminance);
        continue;
      }
      // Pixels between half and 90 % are glyph edge: they widen the ink bounds but join neither
      // list.
      if (s > kInsideShare * most) continue;
      // The distance between pixel centres to the nearest pixel more than half text.
      int nearest = (ringWidth + 2) * (ringWidth + 2);
      // The window reaches one pixel past ringWidth because the ring does. With ringWidth 2 it
      // spans -3 to 3 and the start value 16 means nothing near; squared distances 4, 5, 8 and 9
      // make the ring, while 1 and 2 are too close.
      for (int dy = -ringWidth - 1; dy <= ringWidth + 1; ++dy) {
        for (int dx = -ringWidth - 1; dx <= ringWidth + 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          if (shareAt(nx, ny) > kInsideShare * most) nearest = std::min(nearest, dx * dx + dy * dy);
        }
      }
      // Squared: more than 1.5 (past the smoothed edge) and at most 1 + ringWidth.
      if (nearest > 2 && nearest <= (ringWidth + 1) * (ringWidth + 1)) ring.push_back(luminance);
    }
  }
  // Set before the next exit, so a result without a ratio still tells which group was empty.
  result.textPixels = text.size();
  result.ringPixels = ring.size();
  if (inkRight >= 0) {
    result.inkBounds = Rect(static_cast<float>(x0 + inkLeft), static_cast<float>(y0 + inkTop),
                            static_cast<float>(inkRight - inkLeft + 1),
                            static_cast<float>(inkBottom - inkTop + 1));
  }
  if (text.empty() || ring.empty()) return result;

  std::nth_element(text.begin(), text.begin() + text.size() / 2, text.end());
  result.textLuminance = text[text.size() / 2];
  std::vector<std::pair<double, double>> ratios;  // contrast, luminance
  ratios.reserve(ring.size());
  for (double luminance : ring) {
    ratios.emplace_back(contrastRatio(result.textLuminance, luminance), luminance);
  }
  // Pairs order by contrast first, so this index finds the low end: of 108 ring pixels it takes
  // index 10, with ten pixels at or below that contrast. The share is under 1, so the index stays
  // in range.
  const size_t at = static_cast<size_t>(kRingPercentile * static_cast<double>(ratios.size()));
  std::nth_element(ratios.begin(), ratios.begin() + at, ratios.end());
  result.ratio = ratios[at].first;
  result.ringLuminance = ratios[at].second;
  return result;
}

Rect frameRegionOf(const Node* node, const View& view, float margin) {
  const Size size = node->getContentSize();
  const Rect world = node->nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
  const Vec2 a = view.designToFrame({world.minX(), world.minY()});
  const Vec2 b = view.designToFrame({world.maxX(), world.maxY()});
  // The vertical direction may flip between design and frame, so either corner can be the upper
  // one. Corners at (10, 60) and (50, 40) with margin 8 give left 2, top 32 and size 56 × 36.
  const float left = std::min(a.x, b.x) - margin;
  const float top = std::min(a.y, b.y) - margin;
  return Rect(left, top, std::abs(b.x - a.x) + 2 * margin, std::abs(b.y - a.y) + 2 * margin);
}

TextContrast measureLabelContrast(Label* label, const View& view,
                                  const std::function<RgbaImage()>& drawFrame) {
  const Color3B color = label->getColor();
  const Color3B other = farColor(color);
  // Both draws must show the same moment: anything else that changes between them inside the
  // region would be taken for text.
  const RgbaImage shown = drawFrame();
  label->setColor(other);
  const RgbaImage recoloured = drawFrame();
  label->setColor(color);
  return measureTextContrast(shown, recoloured, color, other,
                             frameRegionOf(label, view, kLabelMargin));
}

}  // namespace roost::testing
