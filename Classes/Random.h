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

}  // namespace util
