/*
 * Intersects and joins pixel rectangles, with empty ones as no area: an empty intersection becomes
 * the default rectangle, and a union ignores an empty side.
 */
#include "engine/render/PixelRect.h"

#include <algorithm>

namespace roost {

PixelRect PixelRect::intersection(const PixelRect& o) const {
  PixelRect both{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  if (both.empty()) return {};
  return both;
}

PixelRect PixelRect::unionWith(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

}  // namespace roost
