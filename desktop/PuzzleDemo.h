#pragma once

// Plays rounds of the puzzle rules in the terminal, without a window: random
// strings are laid on the first free chain of cells, groups of six or more
// vanish, until a string finds no room, the move limit is reached or a quit signal
// comes.
int runPuzzleDemo(long seed, int moves);
