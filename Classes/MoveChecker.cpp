/*
 * Searches a colour matrix for a chain of empty cells by depth-first search with backtracking. The
 * two matrix entry points differ only in where a chain may start; both hand over to chainFrom,
 * which marks cells as it goes and counts `move` down to 0. The board query first builds a scratch
 * copy and empties the free cells in it, then tries every start cell.
 */
#include "MoveChecker.h"

#include "Color.h"
#include "GOBoard.h"
#include "GOString.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"

namespace {
// Any value but kEmptyCell keeps a chain from passing a cell twice.
constexpr int kUsedMark = 0;
}  // namespace

bool MoveChecker::willBoardContainString(const GOBoard* board, const GOString* string,
                                         const roost::Array* freeCells) {
  if (!board || !string || !board->getColorMatrix()) {
    roost::logWarning("MoveChecker::willBoardContainString: no board or no string");
    return false;
  }
  const Matrixi* colors = board->getColorMatrix();
  Matrixi* scratch = Matrixi::create(colors->getWidth(), colors->getHeight(), colors->getData());
  if (freeCells) {
    for (roost::Object* object : *freeCells) {
      const auto* cell = dynamic_cast<const Index2i*>(object);
      // Entries that are not cells, or lie off the board, are skipped without a log line.
      if (cell && scratch->isValidIndex(cell)) scratch->setValue(kEmptyCell, cell);
    }
  }
  return checkMatrixWithMove(scratch, string->getSize());
}

bool MoveChecker::checkMatrixWithMove(Matrixi* matrix, int move) {
  if (!matrix) {
    roost::logWarning("MoveChecker::checkMatrixWithMove: no matrix");
    return false;
  }
  for (int x = 0; x < matrix->getWidth(); ++x) {
    for (int y = 0; y < matrix->getHeight(); ++y) {
      if (chainFrom(matrix, x, y, move)) return true;
    }
  }
  return false;
}

bool MoveChecker::checkMatrixFromIndexWithMove(Matrixi* matrix, const Index2i* index, int move) {
  if (move <= 0) return true;
  if (!matrix || !matrix->isValidIndex(index)) {
    roost::logWarning("MoveChecker::checkMatrixFromIndexWithMove: no matrix or an index off it");
    return false;
  }
  return chainFrom(matrix, index->getX(), index->getY(), move);
}

// Depth first with backtracking, on plain coordinates so that the search
// allocates nothing; the neighbour order is that of Index2i::indicesCrossAround.
bool MoveChecker::chainFrom(Matrixi* matrix, int x, int y, int move) {
  // Tested before the cell is looked at, because the last step asks a neighbour for 0 more cells:
  // that neighbour may hold a bird and the chain is still complete.
  if (move <= 0) return true;
  if (matrix->valueAt(x, y) != kEmptyCell) return false;
  matrix->setValue(kUsedMark, x, y);
  for (Direction direction : kCrossDirections) {
    int nx = x + kDirectionOffsets[direction].dx;
    int ny = y + kDirectionOffsets[direction].dy;
    if (matrix->isValidIndex(nx, ny) && chainFrom(matrix, nx, ny, move - 1)) return true;
  }
  // Every direction failed, so the cell is freed again; left marked, it would block chains that
  // reach it by another way.
  matrix->setValue(kEmptyCell, x, y);
  return false;
}
