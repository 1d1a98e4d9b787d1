// The desktop program. The window comes with the drawing layer; until then it
// runs a headless demonstration of the puzzle rules.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "PuzzleDemo.h"

int main(int argc, char** argv) {
  long seed = static_cast<long>(std::time(nullptr));
  int moves = 40;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = std::strtol(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--moves") == 0 && i + 1 < argc) {
      moves = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: perch [--seed N] [--moves N]\n");
      return 2;
    }
  }
  return runPuzzleDemo(seed, moves);
}
