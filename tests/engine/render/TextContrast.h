#pragma once

#include <cstddef>
#include <functional>
#include <ostream>

#include "engine/math/Geometry.h"
#include "engine/render/RgbaImage.h"

namespace roost {
class Label;
class Node;
class View;
}  // namespace roost

namespace roost::testing {

// Relative luminance of an sRGB colour as WCAG 2 defines it: 0 for black, 1
// for white. Alpha is ignored (frames read back are opaque).
double relativeLuminance(Color4B color);
// (lighter + 0.05) / (darker + 0.05) of two relative luminances: 1 for equal
// ones, 21 for black against white.
double contrastRatio(double luminanceA, double luminanceB);

// How a text stands out from the pixels right around it in a drawn frame.
//
// The text is found by drawing the same frame twice, with the text in its own
// colour and in another one: a pixel's share of text is how much of that
// change it shows. Pixels showing at least 90 % of the most any pixel shows
// are the text's own; those at most half text are outside it, and of these the
// ones more than 1.5 and at most 1 + `ringWidth` pixels (between pixel
// centres) from the nearest pixel that is more than half text make the ring
// around it. The pixels right next to a glyph's edge are left out: they hold
// the glyph's smoothed edge. Whatever lies under the text (an outline, a
// shadow, a panel, the board) is what the ring shows.
struct TextContrast {
  // The text's median luminance against the ring: 90 % of the ring's pixels
  // contrast with it at least this much.
  double ratio = 0;
  double textLuminance = 0;
  double ringLuminance = 0;  // of the ring pixel that sets the ratio
  size_t textPixels = 0;
  size_t ringPixels = 0;
  // Frame pixels (x from the left, y from the top) around every pixel that is
  // more than half text; empty when there is none.
  Rect inkBounds;
};
std::ostream& operator<<(std::ostream& out, const TextContrast& contrast);

// `region`: where to look, in frame pixels (x from the left, y from the top),
// cut to the frame. `shownColor` and `otherColor` are the text's two colours;
// they should differ by at least half the range on every channel.
TextContrast measureTextContrast(const RgbaImage& shown, const RgbaImage& recoloured,
                                 Color3B shownColor, Color3B otherColor, Rect region,
                                 int ringWidth = 2);

// A colour as far as possible from `color` on every channel.
Color3B farColor(Color3B color);

// The frame pixels (x from the left, y from the top) that the node's content
// box covers in the view, widened by `margin` on every side.
Rect frameRegionOf(const Node* node, const View& view, float margin);

// Measures a label where it stands: `drawFrame` draws the scene that holds it
// and reads the frame back; it is called twice, once with the label in a far
// colour, which it then gets back. The region is the label's box and a margin
// of 8 pixels.
TextContrast measureLabelContrast(Label* label, const View& view,
                                  const std::function<RgbaImage()>& drawFrame);

}  // namespace roost::testing
