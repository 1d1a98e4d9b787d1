#include "PuzzleDemo.h"

#include <cstdio>

#include "AdjacencyMode.h"
#include "Color.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "MoveChecker.h"
#include "ObjectArray.h"
#include "OmniColorModeDecorator.h"
#include "QuitSignal.h"
#include "Random.h"
#include "engine/base/AutoreleasePool.h"

namespace {

constexpr int kBoardSize = 7;
constexpr int kStringLength = 4;

// One in ten birds of a demo string is an omni bird.
int drawColor() {
  return util::randomBelow(10) == 0 ? COLOR_OMNI : util::randomBelow(kPlainColorCount);
}

// Lays a string on the first chain the move checker finds. The checker leaves
// the chain it found marked in its scratch copy; those cells take the colours.
bool layString(Matrixi* board) {
  Matrixi* scratch = Matrixi::create(board);
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      Index2i* start = Index2i::create(x, y);
      if (!MoveChecker::checkMatrixFromIndexWithMove(scratch, start, kStringLength)) continue;
      for (int cx = 0; cx < kBoardSize; ++cx) {
        for (int cy = 0; cy < kBoardSize; ++cy) {
          // A 0 in the scratch copy may also be an orange bird copied from the board, so the
          // board's own cell must be empty as well.
          if (board->valueAt(cx, cy) == kEmptyCell && scratch->valueAt(cx, cy) == 0) {
            board->setValue(drawColor(), cx, cy);
          }
        }
      }
      return true;
    }
  }
  return false;
}

}  // namespace

int runPuzzleDemo(long seed, int moves) {
  util::seedRandom(seed);
  std::printf("Perch puzzle demo (seed %ld): the rules of the game, played in the terminal.\n",
              seed);
  std::printf("Colours: 0 orange, 1 green, 2 blue, 3 purple, 4 omni, -1 empty.\n\n");

  roost::AutoreleasePool pool;
  Matrixi* board = Matrixi::create(kBoardSize, kBoardSize, kEmptyCell);
  board->retain();
  OmniColorModeDecorator* rule = OmniColorModeDecorator::create(AdjacencyMode::create(6, board));
  rule->retain();

  int vanished = 0;
  int move = 0;
  // A quit signal (Ctrl-C) ends the demo between moves, with its summary.
  for (; move < moves && !quit_signal::requested(); ++move) {
    roost::AutoreleasePool movePool;
    if (!MoveChecker::checkMatrixWithMove(Matrixi::create(board), kStringLength)) {
      std::printf(
          "Move %d: the string finds no room; the round would go on until the clock ends it.\n",
          move + 1);
      break;
    }
    layString(board);
    ObjectArray* paths = rule->eliminationPaths();
    for (roost::Object* object : *paths) {
      auto* path = static_cast<ObjectArray*>(object);
      std::printf("Move %d: a group of %zu vanishes\n", move + 1, path->count());
      for (roost::Object* cell : *path) board->setValue(kEmptyCell, static_cast<Index2i*>(cell));
      vanished += static_cast<int>(path->count());
    }
  }
  std::printf("\nBoard after %d moves (top row first):\n%s", move, board->description().c_str());
  std::printf("Birds vanished: %d\n", vanished);
  rule->release();
  board->release();
  return 0;
}
