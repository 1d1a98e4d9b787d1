#pragma once

#include "engine/math/Geometry.h"
#include "engine/text/TextImage.h"

namespace roost {

// A soft band under text, so that it reads over any background: the glyphs
// grown by `width` pixels, fading out over `softness` pixels more, moved by
// `offset` whole pixels (x right, y up). An offset of (0, 0) rings the glyphs
// all round; one down and to a side casts a shadow. A band that is neither
// wide nor moved is none.
struct TextOutline {
  Color3B color{0, 0, 0};
  float width = 0;
  float softness = 0;
  Vec2 offset;

  bool enabled() const { return width > 0 || offset.x != 0 || offset.y != 0; }
  // How many pixels the band reaches past the text's box on every side.
  int margin() const;
  bool operator==(const TextOutline& o) const {
    return color == o.color && width == o.width && softness == o.softness && offset == o.offset;
  }
  bool operator!=(const TextOutline& o) const { return !(*this == o); }
};

// The text drawn over its band, `outline.margin()` pixels larger than `glyphs`
// on every side, premultiplied. Only the glyphs' alpha (their coverage) is
// read. A pixel that a glyph covers by g and the band by b holds g of white
// over b of the band's colour, alpha g + (1 − g) b: tinting the whole image
// by a colour tints the glyphs exactly, and the band by the same colour (a
// dark band stays dark), and fading it fades text and band as one, so the
// background never shows between them.
TextImage drawOutlineUnder(const TextImage& glyphs, const TextOutline& outline);

}  // namespace roost
