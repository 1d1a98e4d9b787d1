#include "RectUtil.h"

#include <algorithm>

using roost::Rect;

namespace util {

bool strictIntersect(const Rect& a, const Rect& b) {
  return a.maxX() > b.minX() && b.maxX() > a.minX() && a.maxY() > b.minY() && b.maxY() > a.minY();
}

void split(const Rect& rect, const Rect& hole, std::vector<Rect>& out) {
  if (!strictIntersect(hole, rect)) {
    out.push_back(rect);
    return;
  }
  const float left = hole.minX() - rect.minX();
  if (left > 0) out.emplace_back(rect.minX(), rect.minY(), left, rect.size.height);
  const float right = rect.maxX() - hole.maxX();
  if (right > 0) out.emplace_back(hole.maxX(), rect.minY(), right, rect.size.height);

  const float x0 = std::max(hole.minX(), rect.minX());
  const float x1 = std::min(hole.maxX(), rect.maxX());
  if (x1 - x0 < 0) return;
  const float bottom = hole.minY() - rect.minY();
  if (bottom > 0) out.emplace_back(x0, rect.minY(), x1 - x0, bottom);
  const float top = rect.maxY() - hole.maxY();
  if (top > 0) out.emplace_back(x0, hole.maxY(), x1 - x0, top);
}

void split(const Rect& rect, const std::vector<Rect>& holes, std::vector<Rect>& out) {
  out.clear();
  out.push_back(rect);
  for (const Rect& hole : holes) {
    // Only the pieces that were there before this hole are cut; the new ones
    // go behind them and the old ones are dropped afterwards.
    const size_t before = out.size();
    for (size_t i = 0; i < before; ++i) {
      const Rect piece = out[i];  // a copy: appending may move the storage
      split(piece, hole, out);
    }
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(before));
  }
  merge(out);
}

void merge(std::vector<Rect>& rects) {
  if (rects.size() < 2) return;
  std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) {
    if (a.minY() != b.minY()) return a.minY() < b.minY();
    return a.minX() < b.minX();
  });
  size_t i = 0;
  while (i + 1 < rects.size()) {
    Rect& current = rects[i];
    const Rect& next = rects[i + 1];
    // Exact comparisons: the edges come from the same hole coordinates, so
    // neighbours that line up are equal to the bit.
    if (current.maxX() == next.minX() && current.minY() == next.minY() &&
        current.maxY() == next.maxY()) {
      current.size.width += next.size.width;
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i + 1));
    } else {
      ++i;
    }
  }
}

}  // namespace util
