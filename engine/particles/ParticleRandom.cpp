#include "engine/particles/ParticleRandom.h"

namespace roost {

float ParticleRandom::next() {
  // SplitMix64: every seed, zero included, gives a full-period sequence.
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

RandomSource ParticleRandom::seeded(uint64_t seed) {
  return [generator = ParticleRandom(seed)]() mutable { return generator.next(); };
}

RandomSource ParticleRandom::fresh() {
  static uint64_t nextSeed = 1;
  return seeded(nextSeed++);
}

}  // namespace roost
