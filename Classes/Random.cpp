/*
 * Wraps the C library's generator, whose state the whole process shares; each randomBelow call
 * moves it on by exactly one draw. With a bound of 6, a draw of 2^30 gives (6 * 2^30) >> 31 = 3.
 */
#include "Random.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"

namespace util {

long seedRandomWithTime() {
  long seed = static_cast<long>(std::time(nullptr));
  seedRandom(seed);
  return seed;
}

void seedRandom(long seed) {
  srand48(seed);
}

long random() {
  return lrand48();
}

int randomBelow(int bound) {
  const std::int64_t draw = random();
  if (bound < 1) {
    roost::logWarning("randomBelow: no choice among %d values", bound);
    return 0;
  }
  // draw < 2^31 and bound < 2^31, so the product fits in 62 bits.
  return static_cast<int>((draw * bound) >> 31);
}

}  // namespace util
