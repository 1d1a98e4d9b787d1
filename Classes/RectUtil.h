#pragma once

#include <vector>

#include "engine/math/Geometry.h"

// Cutting a rectangle into the non-overlapping rectangles that cover it minus
// some holes: the mask layer covers the window with one colour layer on each.
// Rectangles grow up and to the right from their origin.
namespace util {

// Overlap of a positive area: rectangles that only share an edge or a corner
// do not intersect.
bool strictIntersect(const roost::Rect& a, const roost::Rect& b);

// Appends to `out` the pieces of `rect` outside `hole`, in the order left,
// right, bottom, top. The left and right pieces take the rectangle's full
// height, the bottom and top ones only the width of the overlap. A hole that
// does not overlap leaves the rectangle whole; one that covers it, no piece.
void split(const roost::Rect& rect, const roost::Rect& hole, std::vector<roost::Rect>& out);

// Replaces the content of `out` with pieces that cover `rect` minus every hole,
// cut hole after hole and then merged.
void split(const roost::Rect& rect, const std::vector<roost::Rect>& holes,
           std::vector<roost::Rect>& out);

// Sorts by minY, then minX (equal origins in either order), and joins each
// rectangle with the next while that one starts where it ends and spans
// exactly the same rows. Rectangles above each other are never joined.
void merge(std::vector<roost::Rect>& rects);

}  // namespace util
