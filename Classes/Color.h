#pragma once

#include "engine/math/Geometry.h"

// Bird colours as the colour matrix stores them. The four plain colours come
// first so that a choice among kPlainColorCount values can never give the omni colour.
enum Color : int {
  COLOR_ORANGE = 0,
  COLOR_GREEN = 1,
  COLOR_BLUE = 2,
  COLOR_PURPLE = 3,
  // Matches every plain colour under the omni rule.
  COLOR_OMNI = 4,
};

constexpr int kPlainColorCount = 4;
constexpr int kColorCount = 5;
// A cell without a bird. Not a Color: never pass it to COLOR3B.
constexpr int kEmptyCell = -1;

// The display colour of a bird. A value outside the enumeration logs and gives black.
roost::Color3B COLOR3B(Color color);
// The display colour of a random plain colour (never the omni white).
roost::Color3B COLOR3B_RANDOM();
