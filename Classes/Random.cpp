#include "Random.h"

#include <cstdlib>
#include <ctime>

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

}  // namespace util
