/*
 * Translates between text drawings and the puzzle's matrices, arrays and paths, so that tests can
 * state boards and results as strings. Drawings run from the top row down while y grows upwards,
 * so conversions flip the row with height - 1 - row. Malformed input is recorded as a non-fatal
 * test failure and the helper carries on, so the calling test still gets a result. Path helpers
 * cast elements without checking, so lists must hold cells, or paths of cells.
 */
#include "PuzzleTestSupport.h"

#include <gtest/gtest.h>

#include "Arrayi.h"
#include "Color.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "engine/base/Array.h"

namespace puzzle_test {

namespace {

// The position of a symbol is its colour value, so the order must follow the Color values. The
// extra element holds the terminating zero.
constexpr char kColorSymbols[kColorCount + 1] = "ogbp*";

// Shared by the colour and label drawings, which differ only in the function that turns a value
// into a character.
template <class Symbol>
std::vector<std::string> drawMatrix(const Matrixi* matrix, Symbol symbol) {
  std::vector<std::string> rows;
  for (int y = matrix->getHeight() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < matrix->getWidth(); ++x) row += symbol(matrix->valueAt(x, y));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

int colorOfSymbol(char symbol) {
  if (symbol == '.') return kEmptyCell;
  for (int color = 0; color < kColorCount; ++color) {
    // Returning the position works because symbols and colour values share one numbering; 'b', for
    // example, gives 2.
    if (kColorSymbols[color] == symbol) return color;
  }
  ADD_FAILURE() << "unknown board symbol '" << symbol << "'";
  return kEmptyCell;
}

char symbolOfColor(int value) {
  // The range check comes before the table access, so empty and unknown values never index the
  // table.
  if (value >= 0 && value < kColorCount) return kColorSymbols[value];
  return value == kEmptyCell ? '.' : '?';
}

Matrixi* boardFromRows(const std::vector<std::string>& rows) {
  int height = static_cast<int>(rows.size());
  // The first row sets the width. An empty list gives a 0 × 0 matrix, a size that Matrixi reports.
  int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  Matrixi* board = Matrixi::create(width, height, kEmptyCell);
  for (int row = 0; row < height; ++row) {
    EXPECT_EQ(static_cast<int>(rows[row].size()), width) << "ragged board row " << row;
    // The second limit keeps a short row from being read past its end; its remaining cells stay
    // empty, and surplus symbols in a long row are ignored.
    for (int x = 0; x < width && x < static_cast<int>(rows[row].size()); ++x) {
      // In a board three rows high, text row 0 goes to y = 2 and row 2 to y = 0.
      board->setValue(colorOfSymbol(rows[row][x]), x, height - 1 - row);
    }
  }
  return board;
}

Arrayi* colorsFromSymbols(const std::string& symbols, int length) {
  // A negative length means the symbol count. A shorter length cuts symbols off, a longer one
  // leaves empty cells at the end.
  const int size = length < 0 ? static_cast<int>(symbols.size()) : length;
  Arrayi* colors = Arrayi::create(size, kEmptyCell);
  for (int i = 0; i < size && i < static_cast<int>(symbols.size()); ++i) {
    colors->setValue(colorOfSymbol(symbols[static_cast<size_t>(i)]), i);
  }
  return colors;
}

std::vector<std::string> rowsFromBoard(const Matrixi* board) {
  return drawMatrix(board, symbolOfColor);
}

std::vector<std::string> rowsFromLabels(const Matrixi* labels) {
  return drawMatrix(labels, [](int value) {
    // One character can show labels 0 to 9 only, so larger ones and values below -1 become '?'.
    return value >= 0 && value < 10 ? static_cast<char>('0' + value) : value == -1 ? '.' : '?';
  });
}

std::string cellsText(const roost::Array* path) {
  std::string text;
  for (roost::Object* cell : *path) text += static_cast<Index2i*>(cell)->description();
  return text;
}

std::vector<std::string> pathTexts(const roost::Array* paths) {
  std::vector<std::string> texts;
  for (roost::Object* path : *paths) texts.push_back(cellsText(static_cast<roost::Array*>(path)));
  return texts;
}

std::string cellsMarked(const std::vector<std::string>& drawing, char mark) {
  int height = static_cast<int>(drawing.size());
  int width = drawing.empty() ? 0 : static_cast<int>(drawing[0].size());
  std::string text;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // Rows must be at least as long as the first one, since its length is used for all of them.
      if (drawing[height - 1 - y][x] == mark)
        text += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  return text;
}

std::vector<std::string> drawPaths(const roost::Array* paths, int width, int height) {
  std::vector<std::string> rows(height, std::string(width, '.'));
  char letter = 'a';
  for (roost::Object* path : *paths) {
    for (roost::Object* object : *static_cast<roost::Array*>(path)) {
      auto* cell = static_cast<Index2i*>(object);
      // The cells must lie within the given width and height, because they index the text
      // directly.
      char& spot = rows[height - 1 - cell->getY()][cell->getX()];
      // An overlap is recorded as a failure, and the later path's letter then replaces the earlier
      // one.
      if (spot != '.') ADD_FAILURE() << "paths overlap at " << cell->description();
      spot = letter;
    }
    ++letter;
  }
  return rows;
}

std::vector<std::string> assertionSites(const roost::testing::ReportCapture& reports) {
  std::vector<std::string> sites;
  for (const std::string& text : reports.assertions()) {
    size_t line = text.find(" line:");
    // The marker is six characters long, so the number starts at line + 6; at least one character
    // must follow, and all of them must be digits.
    bool numbered = line != std::string::npos && line + 6 < text.size() &&
                    text.find_first_not_of("0123456789", line + 6) == std::string::npos;
    EXPECT_TRUE(numbered) << "assertion text without a line number: " << text;
    // Without the marker, find gives npos and substr keeps the whole text, so the result still has
    // one entry per report.
    sites.push_back(text.substr(0, line));
  }
  return sites;
}

}  // namespace puzzle_test
