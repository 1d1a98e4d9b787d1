/*
 * Checks the particle simulation by itself, with no node or renderer. Each test builds a config,
 * supplies a source of random numbers, advances time in fixed steps and looks at the particles. A
 * step ages and moves the living particles, removes the dead and emits new ones, which start with
 * their whole life ahead of them. Emission and particle life end separately, so a system can be
 * inactive and still hold particles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/particles/ParticleSimulation.h"

namespace roost {
namespace {

constexpr float kFrame = 1.0f / 60;

// Every draw in the middle of its range: no variance shows.
RandomSource middle() {
  return [] { return 0.5f; };
}

// Fields not set here keep their defaults. The limit of 1000 is high enough that it does not
// interfere unless a test passes its own.
EmitterConfig burst(float rate, float duration, float life = 1, int most = 1000) {
  EmitterConfig config;
  config.emissionRate = rate;
  config.duration = duration;
  config.life = life;
  config.maxParticles = most;
  return config;
}

void run(ParticleSimulation& simulation, int steps, float dt = kFrame) {
  for (int i = 0; i < steps; ++i) simulation.update(dt);
}

// Rate times elapsed time gives the count, and the part below one is carried to the next step. At
// 30 a second each frame earns half a particle, so 30 frames make 15. Sixty frames at 7 a second
// must reach 7 although 7/60 is not exact in binary. A life of 10 seconds outlasts the runs, so no
// death disturbs the count.
TEST(ParticleSimulationTest, EmitsAtTheRateCarryingFractionsOver) {
  struct Case {
    const char* name;
    float rate;
    float dt;
    int steps;
    size_t count;
  };
  const std::vector<Case> cases = {
      {"whole particles per step", 10, 0.1f, 5, 5},
      {"half a particle per frame", 30, kFrame, 30, 15},
      {"a seventh per step", 7, kFrame, 60, 7},
      {"many per frame", 600, kFrame, 10, 100},
      {"less than one in all", 0.5f, kFrame, 60, 0},
  };
  for (const Case& c : cases) {
    ParticleSimulation simulation(burst(c.rate, EmitterConfig::kForever, 10), middle());
    run(simulation, c.steps, c.dt);
    EXPECT_EQ(simulation.getParticleCount(), c.count) << c.name;
  }
}

TEST(ParticleSimulationTest, NeverHoldsMoreThanTheMost) {
  // At 600 a second each frame brings ten particles, so two frames reach the limit of 20. A life
  // of 0.5 s is 30 frames.
  ParticleSimulation simulation(burst(600, EmitterConfig::kForever, 0.5f, 20), middle());
  run(simulation, 2);
  EXPECT_EQ(simulation.getParticleCount(), 20u);
  EXPECT_TRUE(simulation.isFull());
  run(simulation, 28);
  EXPECT_EQ(simulation.getParticleCount(), 20u);
  run(simulation, 1);  // the ten of the first frame die; ten take their place
  EXPECT_EQ(simulation.getParticleCount(), 20u);
  // New particles are appended at the end, and their time to live is not shortened by the step
  // they are born in.
  EXPECT_NEAR(simulation.getParticles().back().timeToLive, 0.5f, 1e-5) << "a newborn";
}

TEST(ParticleSimulationTest, EndsEmissionAtTheDurationAndTheParticlesDieAfterTheirLife) {
  // One particle every three frames, born at frames 3, 6 and so on up to 30. A life of 60 frames
  // means that the first dies at frame 63 and the last at frame 90.
  ParticleSimulation simulation(burst(20, 0.5f, 1), middle());
  run(simulation, 29);
  EXPECT_TRUE(simulation.isActive());
  run(simulation, 1);
  EXPECT_FALSE(simulation.isActive()) << "after 30 frames = 0.5 s";
  EXPECT_EQ(simulation.getParticleCount(), 10u);
  run(simulation, 30);
  EXPECT_EQ(simulation.getParticleCount(), 10u) << "no new ones, the old ones alive";
  run(simulation, 29);
  EXPECT_GT(simulation.getParticleCount(), 0u) << "the last one, born at frame 30, lives to 90";
  run(simulation, 1);
  EXPECT_EQ(simulation.getParticleCount(), 0u);
}

TEST(ParticleSimulationTest, EmissionStopsExactlyAtTheDurationWithinAStep) {
  // 0.25 s of emission at 40 a second is ten, even with steps of 0.1 s.
  ParticleSimulation simulation(burst(40, 0.25f, 10), middle());
  // The steps emit 4, 4 and then 2, because just 0.05 s of the third step lies within the
  // duration. Counting that step in full would give 12.
  run(simulation, 5, 0.1f);
  EXPECT_EQ(simulation.getParticleCount(), 10u);
  EXPECT_FALSE(simulation.isActive());
}

TEST(ParticleSimulationTest, ResetStartsAgainFromTheBeginning) {
  ParticleSimulation simulation(burst(20, 0.5f, 1), middle());
  // Fifteen frames past the end of emission, so the reset has both an ended state and living
  // particles to clear.
  run(simulation, 45);
  ASSERT_FALSE(simulation.isActive());
  simulation.resetSystem();
  EXPECT_TRUE(simulation.isActive());
  EXPECT_EQ(simulation.getParticleCount(), 0u);
  EXPECT_FLOAT_EQ(simulation.getElapsed(), 0);
  run(simulation, 30);
  EXPECT_EQ(simulation.getParticleCount(), 10u) << "the same burst again";
  EXPECT_FALSE(simulation.isActive());
}

TEST(ParticleSimulationTest, StoppingEndsEmissionButNotTheParticles) {
  ParticleSimulation simulation(burst(60, EmitterConfig::kForever, 1), middle());
  run(simulation, 10);
  // Ten particles exist by now, one per frame. They are at most 20 frames old at the end of a
  // 60-frame life, so the count must stay the same.
  simulation.stopSystem();
  run(simulation, 10);
  EXPECT_FALSE(simulation.isActive());
  EXPECT_EQ(simulation.getParticleCount(), 10u);
}

TEST(ParticleSimulationTest, ParticlesMoveFadeGrowAndTurnOverTheirLife) {
  // Emission lasts exactly one step of 0.1 s and yields a single particle; the five steps that
  // follow move it to the middle of its life.
  EmitterConfig config = burst(10, 0.1f, 1, 10);
  config.speed = 100;
  config.angle = 0;
  config.gravity = {0, -10};
  config.startColor = {255, 0, 255, 255};
  config.endColor = {255, 255, 255, 0};
  config.startSize = 16;
  config.endSize = 32;
  config.spin = 90;
  ParticleSimulation simulation(config, middle());
  simulation.setOrigin({3, 4});
  simulation.update(0.1f);  // one particle, born at the end of the step
  ASSERT_EQ(simulation.getParticleCount(), 1u);
  const Particle& born = simulation.getParticles()[0];
  EXPECT_EQ(born.position, Vec2(0, 0));
  // The origin at birth is stored beside the position and not added to it, so the caller can
  // decide later whether particles follow a moving emitter.
  EXPECT_EQ(born.origin, Vec2(3, 4));
  run(simulation, 5, 0.1f);
  const Particle& p = simulation.getParticles()[0];
  EXPECT_NEAR(p.velocity.x, 100, 1e-3);
  EXPECT_NEAR(p.velocity.y, -5, 1e-3);
  EXPECT_NEAR(p.position.x, 50, 1e-3);
  // Velocity is updated before position, so the first step already falls by 0.1. The total is
  // -1.5, where the exact curve would give -1.25.
  EXPECT_NEAR(p.position.y, -1.5f, 1e-3) << "gravity adds up: -(1+2+3+4+5) × 0.1";
  // Channels run from 0 to 1 here, not 0 to 255. Halfway through life alpha has gone from 1 to
  // 0.5, green from 0 to 0.5, and red has not moved.
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
  EXPECT_NEAR(p.color.g, 0.5f, 1e-4);
  EXPECT_NEAR(p.color.r, 1, 1e-4);
  EXPECT_NEAR(p.size, 24, 1e-3);
  EXPECT_NEAR(p.rotation, 45, 1e-3);
  EXPECT_NEAR(p.timeToLive, 0.5f, 1e-5);
}

TEST(ParticleSimulationTest, AnEndSizeOfMinusOneKeepsTheStartSize) {
  EmitterConfig config = burst(10, 0.1f);
  config.startSize = 20;
  config.startSizeVariance = 10;
  // A draw from 0 to 1 is stretched to -1 to 1 before it multiplies the variance: 0.9 becomes 0.8,
  // and 0.5 becomes 0.
  ParticleSimulation simulation(config, [] { return 0.9f; });
  simulation.update(0.1f);
  run(simulation, 3, 0.1f);
  EXPECT_NEAR(simulation.getParticles()[0].size, 28, 1e-3) << "20 + 10 × 0.8, unchanged";
}

// A single step of 0.1 s at 1000 a second creates 100 particles, so the values are seen as drawn,
// before movement changes them. Equal seeds must give equal positions throughout, while a
// different seed need differ in just one place.
TEST(ParticleSimulationTest, VarianceStaysWithinItsRangeAndASeedRepeatsABurst) {
  EmitterConfig config = burst(1000, 0.1f, 1, 100);
  config.positionVariance = {5, 3};
  config.speedVariance = 20;
  config.lifeVariance = 0.5f;
  ParticleSimulation first(config, ParticleRandom::seeded(7));
  ParticleSimulation again(config, ParticleRandom::seeded(7));
  ParticleSimulation other(config, ParticleRandom::seeded(8));
  for (ParticleSimulation* s : {&first, &again, &other}) s->update(0.1f);
  ASSERT_EQ(first.getParticleCount(), 100u);
  bool allSame = true;
  bool anyDifferent = false;
  for (size_t i = 0; i < 100; ++i) {
    const Particle& p = first.getParticles()[i];
    EXPECT_LE(std::fabs(p.position.x), 5);
    EXPECT_LE(std::fabs(p.position.y), 3);
    EXPECT_GE(p.life, 0.5f);
    EXPECT_LE(p.life, 1.5f);
    // The base speed is 100 and the variance 20, so the length lies between 80 and 120, plus a
    // little for rounding.
    EXPECT_NEAR(p.velocity.length(), 100, 20 + 1e-3);
    allSame = allSame && p.position == again.getParticles()[i].position;
    anyDifferent = anyDifferent || p.position != other.getParticles()[i].position;
  }
  EXPECT_TRUE(allSame);
  EXPECT_TRUE(anyDifferent);
}

TEST(ParticleSimulationTest, NonPositiveStepsDoNothing) {
  ParticleSimulation simulation(burst(60, 1), middle());
  simulation.update(0);
  simulation.update(-1);
  // Comparisons with NaN are false, so a check for dt <= 0 would let it through. It has to be
  // refused too, or the elapsed time would become NaN and stay so.
  simulation.update(NAN);
  EXPECT_EQ(simulation.getParticleCount(), 0u);
  EXPECT_FLOAT_EQ(simulation.getElapsed(), 0);
}

TEST(ParticleRandomTest, StaysWithinZeroAndOne) {
  // Seed 0 must work like other seeds; a generator stuck at zero would pass the range checks but
  // fail the mean.
  ParticleRandom random(0);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const float value = random.next();
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 1);
    sum += value;
  }
  // The mean of 10000 even draws strays by about 0.003, so 0.02 leaves ample room and still
  // catches a lopsided generator.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

}  // namespace
}  // namespace roost
