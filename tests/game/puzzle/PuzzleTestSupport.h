#pragma once

#include <string>
#include <vector>

#include "support/EngineFixture.h"

class Matrixi;
namespace roost {
class Array;
}

namespace puzzle_test {

// Boards are written as rows from the top row (y = height - 1) down, one
// character per cell: '.' empty, 'o' orange, 'g' green, 'b' blue, 'p' purple,
// '*' omni. Answers an autoreleased colour matrix.
Matrixi* boardFromRows(const std::vector<std::string>& rows);
// The inverse drawing of a colour matrix (0 … 4 and -1 as above).
std::vector<std::string> rowsFromBoard(const Matrixi* board);
// A label matrix drawn with '0' + label per cell and '.' for -1.
std::vector<std::string> rowsFromLabels(const Matrixi* labels);

// "(x,y)(x,y)…" for a path, in its order.
std::string cellsText(const roost::Array* path);
// cellsText of each path, in the list's order.
std::vector<std::string> pathTexts(const roost::Array* paths);
// The cells marked with `mark` in a drawing of the board's size, in column order
// (x ascending, then y ascending), as cellsText writes them.
std::string cellsMarked(const std::vector<std::string>& drawing, char mark);
// Draws non-overlapping paths on a board of the given size: 'a' for the first
// path, 'b' for the second, '.' elsewhere.
std::vector<std::string> drawPaths(const roost::Array* paths, int width, int height);

// The assertion reports up to " line:", e.g. "Classes/Matrixi function:valueAt".
std::vector<std::string> assertionSites(const roost::testing::ReportCapture& reports);

}  // namespace puzzle_test
