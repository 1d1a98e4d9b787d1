#pragma once

// Plays rounds of the puzzle rules in the terminal, without a window: random
// strings are laid on the first free chain of cells, groups of six or more
// vanish, until a string finds no room or the move limit is reached.
int runPuzzleDemo(long seed, int moves);
