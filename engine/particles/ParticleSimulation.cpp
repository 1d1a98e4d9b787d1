/*
 * Steps one emitter's particles in two phases: update calls advance to age and move the living
 * ones, then emit to turn the step's time into births through addParticle. The fraction in carry_
 * and the clock in elapsed_ pass from step to step, and resetSystem clears both together with the
 * particles. Births come last, so a new particle loses no lifetime in the step that made it. Every
 * random value is drawn through spread.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace roost {
namespace {

// Steps arrive as floats (1/60 s is not exact): a count or a time within this
// of a whole number or of its end counts as reaching it.
constexpr double kTolerance = 1e-5;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

float fraction(unsigned char byte) {
  return static_cast<float>(byte) / 255;
}

float clampFraction(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

ParticleSimulation::ParticleSimulation(EmitterConfig config, RandomSource random)
    : config_(std::move(config)) {
  setRandomSource(std::move(random));
  // emit checks isFull before each birth, so the vector never outgrows this reservation.
  particles_.reserve(static_cast<size_t>(std::max(config_.maxParticles, 0)));
}

void ParticleSimulation::setRandomSource(RandomSource random) {
  random_ = random ? std::move(random) : ParticleRandom::fresh();
}

void ParticleSimulation::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  carry_ = 0;
  particles_.clear();
}

bool ParticleSimulation::isFull() const {
  // A negative cap counts as zero; cast directly to size_t it would become a huge number and lift
  // the limit.
  return particles_.size() >= static_cast<size_t>(std::max(config_.maxParticles, 0));
}

void ParticleSimulation::update(float dt) {
  // Written as a negation so that a NaN step is refused too.
  if (!(dt > 0)) return;
  advance(dt);
  if (active_) emit(dt);
}

void ParticleSimulation::advance(float dt) {
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= kTolerance) {
      // The last particle fills the gap and i stays put, so the moved one is still aged in this
      // step. Order is lost, but a removal costs the same wherever it happens.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Velocity changes before position, so the move already uses this step's gravity.
    p.velocity += config_.gravity * dt;
    p.position += p.velocity * dt;
    p.color.r = clampFraction(p.color.r + p.colorPerSecond.r * dt);
    p.color.g = clampFraction(p.color.g + p.colorPerSecond.g * dt);
    p.color.b = clampFraction(p.color.b + p.colorPerSecond.b * dt);
    p.color.a = clampFraction(p.color.a + p.colorPerSecond.a * dt);
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.rotation += p.spin * dt;
    ++i;
  }
}

void ParticleSimulation::emit(float dt) {
  const bool finite = config_.duration >= 0;
  double emitting = dt;
  // With a duration of 1 s, 0.95 s elapsed and a step of 0.1 s, only 0.05 s emits. The clamp needs
  // a positive dt, which update guarantees.
  if (finite) emitting = std::clamp(config_.duration - elapsed_, 0.0, emitting);
  carry_ += emitting * config_.emissionRate;
  // At 30 per second a step of 1/60 s adds 0.5, so every second step bears one particle. The
  // tolerance lets 0.999995 count as 1; carry_ - born is then slightly negative, hence the floor
  // at zero below.
  const double born = std::floor(carry_ + kTolerance);
  carry_ = std::max(0.0, carry_ - born);
  // carry_ has already given up the whole count, so births cut short by a full system are lost.
  for (double i = 0; i < born && !isFull(); ++i) addParticle();
  elapsed_ += dt;
  if (finite && elapsed_ >= config_.duration - kTolerance) stopSystem();
}

float ParticleSimulation::spread() {
  return random_() * 2 - 1;
}

void ParticleSimulation::addParticle() {
  // The draws come in a fixed order, so a seeded source repeats a burst exactly.
  Particle p;
  p.life = std::max(0.0f, config_.life + config_.lifeVariance * spread());
  p.timeToLive = p.life;
  p.origin = origin_;
  p.position = {config_.positionVariance.x * spread(), config_.positionVariance.y * spread()};
  const float angle = (config_.angle + config_.angleVariance * spread()) * kRadiansPerDegree;
  const float speed = config_.speed + config_.speedVariance * spread();
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};

  // A base of 128 with a variance of 51 gives 0.502 ± 0.2, so roughly 0.30 to 0.70.
  auto channel = [this](unsigned char base, unsigned char variance) {
    return clampFraction(fraction(base) + fraction(variance) * spread());
  };
  const Color4B& s = config_.startColor;
  const Color4B& sv = config_.startColorVariance;
  const Color4B& e = config_.endColor;
  const Color4B& ev = config_.endColorVariance;
  p.color = {channel(s.r, sv.r), channel(s.g, sv.g), channel(s.b, sv.b), channel(s.a, sv.a)};
  const ParticleColor end{channel(e.r, ev.r), channel(e.g, ev.g), channel(e.b, ev.b),
                          channel(e.a, ev.a)};

  p.size = std::max(0.0f, config_.startSize + config_.startSizeVariance * spread());
  float endSize = p.size;
  // The same-as-start case keeps the already varied start size and skips a draw, so the spin then
  // takes the random number that the end size would have used.
  if (config_.endSize != EmitterConfig::kSameAsStart) {
    endSize = std::max(0.0f, config_.endSize + config_.endSizeVariance * spread());
  }
  p.spin = config_.spin + config_.spinVariance * spread();

  // A life of zero would divide by zero below. Such a particle is removed by the next advance
  // before its rates are used. Otherwise a size going from 10 to 4 over 2 s changes by -3 per
  // second.
  if (p.life > 0) {
    const float perSecond = 1 / p.life;
    p.colorPerSecond = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                        (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};
    p.sizePerSecond = (endSize - p.size) * perSecond;
  } else {
    p.colorPerSecond = {0, 0, 0, 0};
  }
  particles_.push_back(p);
}

}  // namespace roost
