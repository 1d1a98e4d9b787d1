// The desktop program. The window comes with the drawing layer; until then it
// runs a headless demonstration of the puzzle rules.
#include <cstdio>

int main() {
  std::printf("Perch: the game window is coming; this build has no window yet.\n");
  return 0;
}
