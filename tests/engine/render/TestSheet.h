#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/render/RgbaImage.h"

namespace roost::testing {

class TempDir;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kHalfWhite{255, 255, 255, 128};

// A small sprite sheet written by the tests. Its texture (40 × 32) holds:
//  - "arrow.png": the arrow picture upright at (0, 0);
//  - "arrow-turned.png": the same picture stored turned clockwise at (12, 0);
//  - "corner.png": a yellow 4 × 4 square, trimmed from an 8 × 8 frame whose
//    lower right quarter it is (offset {2,-2});
//  - "white.png": opaque white 8 × 8 at (16, 16);
//  - "ghost.png": white at half opacity, 8 × 8 at (28, 16).
// Frames are apart from each other so that no filtering mixes them.
namespace sheet {
constexpr const char* kArrow = "arrow.png";
constexpr const char* kArrowTurned = "arrow-turned.png";
constexpr const char* kCorner = "corner.png";
constexpr const char* kWhiteFrame = "white.png";
constexpr const char* kGhost = "ghost.png";
}  // namespace sheet

// The arrow, 8 × 12 upright: its upper half red, lower half blue, its left
// column green, so any turn or mirror shows.
RgbaImage arrowPicture();
RgbaImage sheetTexture();

// Writes "<name>.plist" and "<name>.png" into the folder; answers the sheet's
// full path. Without metadata the sheet names no texture (the reader then
// tries the picture beside it of the same name).
std::string writeTestSheet(const TempDir& dir, const std::string& name = "test-sheet",
                           bool withMetadata = true);

}  // namespace roost::testing
