#pragma once

// The game's one random source: the 48-bit generator of the C library
// (srand48/lrand48). Nothing in the game draws from another generator, so a
// seed makes a whole run reproducible.
namespace util {

// Seeds the source with the current time in whole seconds, as the app does once
// at launch. Answers the seed used, so that it can be logged and replayed.
long seedRandomWithTime();
// Seeds the source with a chosen value (tests, the desktop --seed option).
void seedRandom(long seed);
// The next draw: a non-negative 31-bit value.
long random();
// A choice among `bound` values, 0 to bound - 1, from the next draw: the draw
// scaled by bound / 2^31 in integers, so the choice comes from the draw's high
// bits. The generator's low bits repeat after a few draws and, right after
// seeding, depend only on the lowest bits of the seed, so a remainder of the
// draw would deal the same few rounds for launches seconds apart. A bound below
// 1 logs and gives 0 (and still takes the draw).
int randomBelow(int bound);

}  // namespace util
