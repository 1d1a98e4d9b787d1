#pragma once

class GOBoard;
class GOString;
class Index2i;
class Matrixi;

namespace roost {
class Array;
}

// Answers whether a string of `move` birds can still be laid down: a chain of
// `move` empty cells, each an orthogonal neighbour of the one before, no cell
// twice. Any bird, omni included, blocks a chain.
//
// The matrix given is used as scratch: cells are marked with 0 while searched.
// A failed search leaves it as it was; a successful one leaves the found chain
// marked. Callers pass a copy of the board's matrix, never the board's own.
class MoveChecker {
 public:
  MoveChecker() = delete;

  // Whether the string, at its current size, can be laid on the board. The
  // search runs on a copy; the board's own matrix is never changed.
  //
  // `freeCells` (Index2i, may be null) count as empty: the path still under the
  // finger shows its colours on the board but has not been laid.
  static bool willBoardContainString(const GOBoard* board, const GOString* string,
                                     const roost::Array* freeCells = nullptr);

  // Start cells are tried x outer, y inner; the first chain found ends the search.
  static bool checkMatrixWithMove(Matrixi* matrix, int move);
  // A chain of `move` empty cells starting at `index`. A move of 0 or less is always true.
  static bool checkMatrixFromIndexWithMove(Matrixi* matrix, const Index2i* index, int move);

 private:
  static bool chainFrom(Matrixi* matrix, int x, int y, int move);
};
