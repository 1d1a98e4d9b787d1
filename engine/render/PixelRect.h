#pragma once

namespace roost {

// Whole frame pixels, from (x0, y0) up to, not including, (x1, y1), with the
// origin at the frame's lower left (as GL's viewport and scissor take them).
struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(width()) * height(); }
  bool intersects(const PixelRect& o) const { return !intersection(o).empty(); }
  PixelRect intersection(const PixelRect& o) const;
  PixelRect unionWith(const PixelRect& o) const;
  bool operator==(const PixelRect& o) const {
    return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
  }
  bool operator!=(const PixelRect& o) const { return !(*this == o); }
};

}  // namespace roost
