#pragma once

#include <string>
#include <vector>

#include "support/EngineFixture.h"

class Arrayi;
class Matrixi;
namespace roost {
class Array;
}

namespace puzzle_test {

// Colours are written one character each: '.' empty, 'o' orange, 'g' green,
// 'b' blue, 'p' purple, '*' omni. Another symbol fails the test and reads as empty.
int colorOfSymbol(char symbol);
// The inverse: '?' for a value that is neither a colour nor empty.
char symbolOfColor(int value);

// Boards are written as rows from the top row (y = height - 1) down, one
// character per cell. Answers an autoreleased colour matrix.
Matrixi* boardFromRows(const std::vector<std::string>& rows);
// The colours of a string of `length` birds (-1: as many as the symbols), the
// symbols from the first bird on and empty cells after them. Autoreleased.
Arrayi* colorsFromSymbols(const std::string& symbols, int length = -1);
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
