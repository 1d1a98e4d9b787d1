#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleRandom.h"

namespace roost {

// The particles of one emitter, without any drawing.
//
// A simulation is active from the start: it emits `emissionRate` particles per
// second, keeping the fraction left over from one step for the next, until
// `duration` seconds have passed (for ever when negative) or it is stopped;
// emission never goes past the duration within a step. It never holds more
// than `maxParticles`; emission that finds it full is dropped, not saved up.
//
// One `update(dt)`, in this order: every live particle ages by dt, and those
// whose time runs out go; the others accelerate by gravity, move, change
// colour and size towards their end values and turn by their spin. Then the
// step's new particles are born (they move from the next step on) and the
// duration is checked. Particles live on after emission ends.
class ParticleSimulation {
 public:
  // An empty source takes a fresh `ParticleRandom`.
  explicit ParticleSimulation(EmitterConfig config, RandomSource random = {});

  const EmitterConfig& getConfig() const { return config_; }
  void setRandomSource(RandomSource random);

  // Starts again from the beginning: active, no time elapsed, no fraction
  // carried over, and the live particles dropped.
  void resetSystem();
  // Ends emission; the live particles finish their lives.
  void stopSystem() { active_ = false; }
  bool isActive() const { return active_; }
  // Live particles.
  size_t getParticleCount() const { return particles_.size(); }
  bool isFull() const;
  // Seconds of emission so far.
  float getElapsed() const { return static_cast<float>(elapsed_); }

  // Stamped on the particles born from now on (the emitter's place, for
  // particles that stay where they were born while the emitter moves).
  void setOrigin(Vec2 origin) { origin_ = origin; }
  Vec2 getOrigin() const { return origin_; }

  // Non-positive steps do nothing.
  void update(float dt);

  // In no particular order.
  const std::vector<Particle>& getParticles() const { return particles_; }

 private:
  void advance(float dt);
  void emit(float dt);
  void addParticle();
  // A random number in [-1, 1).
  float spread();

  EmitterConfig config_;
  RandomSource random_;
  std::vector<Particle> particles_;
  Vec2 origin_;
  double elapsed_ = 0;
  double carry_ = 0;
  bool active_ = true;
};

}  // namespace roost
