#pragma once

#include <cstdint>
#include <functional>

namespace roost {

// Numbers in [0, 1), one per call.
using RandomSource = std::function<float()>;

// A small generator of its own for particles, so that their draws never touch
// the game's random source (whose sequence must stay reproducible).
class ParticleRandom {
 public:
  explicit ParticleRandom(uint64_t seed) : state_(seed) {}
  float next();

  // A source running its own generator from `seed`.
  static RandomSource seeded(uint64_t seed);
  // A source with the next seed of a process-wide count, so that systems made
  // one after another differ while a whole run stays reproducible.
  static RandomSource fresh();

 private:
  uint64_t state_;
};

}  // namespace roost
