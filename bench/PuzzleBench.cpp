// Costs of the two puzzle questions the play layer asks after every move:
// which groups vanish (omni rule around adjacency, threshold 6) and whether
// the next string of four still fits.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AdjacencyMode.h"
#include "Matrixi.h"
#include "MoveChecker.h"
#include "ObjectArray.h"
#include "OmniColorModeDecorator.h"
#include "PuzzleTestSupport.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// A board drawn as the tests draw them, kept for the whole benchmark.
Matrixi* keptBoard(const std::vector<std::string>& rows) {
  Matrixi* board = puzzle_test::boardFromRows(rows);
  board->retain();
  return board;
}

// A full board with four omni birds spread out and colours drawn at random:
// two groups reach six on their own, and the omni rule finds three paths in
// all, which is the typical case for such boards.
const std::vector<std::string> kFullBoardWithOmni = {
    "pgopgbb",  //
    "p*ppo*b",  //
    "bbppggb",  //
    "oogpbpp",  //
    "goog*gb",  //
    "b*ogpbp",  //
    "pbgogpb",
};

// Columns 0, 2 and 4 hold dead-end pockets of one to three empty cells, walled
// by full columns; the only chain of four is the top of the last column, so the
// search fails from every earlier start.
const std::vector<std::string> kPocketBoard = {
    ".g.p.o.",  //
    ".bboog.",  //
    ".p.g.b.",  //
    "og.b.p.",  //
    ".bpo.og",  //
    ".p.ggbp",  //
    ".o.p.gb",
};

void BM_OmniEliminationPaths(benchmark::State& state) {
  Matrixi* board = keptBoard(kFullBoardWithOmni);
  OmniColorModeDecorator* rule = OmniColorModeDecorator::create(AdjacencyMode::create(6, board));
  rule->retain();
  size_t pathCount = 0;
  for (auto _ : state) {
    roost::AutoreleasePool pool;
    ObjectArray* paths = rule->eliminationPaths();
    pathCount = paths->count();
    benchmark::DoNotOptimize(paths);
  }
  state.counters["paths"] = static_cast<double>(pathCount);
  rule->release();
  board->release();
}
BENCHMARK(BM_OmniEliminationPaths);

void BM_CheckMatrixWithMoveFoundLast(benchmark::State& state) {
  Matrixi* board = keptBoard(kPocketBoard);
  for (auto _ : state) {
    // The scratch copy is part of every question: a found chain stays marked.
    Matrixi scratch(*board);
    bool fits = MoveChecker::checkMatrixWithMove(&scratch, 4);
    if (!fits) state.SkipWithError("the board should hold a string of four");
    benchmark::DoNotOptimize(fits);
  }
  board->release();
}
BENCHMARK(BM_CheckMatrixWithMoveFoundLast);

}  // namespace
