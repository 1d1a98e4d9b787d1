#pragma once

#include "engine/math/Geometry.h"

namespace roost {

// Colour channels as fractions 0..1, so that they can change smoothly.
struct ParticleColor {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

// One live particle. `position` is measured from the emitter's origin at the
// particle's birth, `origin` (see ParticleSimulation::setOrigin); how the two
// combine on screen is the system node's business.
struct Particle {
  Vec2 position;
  Vec2 origin;
  Vec2 velocity;  // points per second
  ParticleColor color;
  ParticleColor colorPerSecond;
  float size = 0;  // points
  float sizePerSecond = 0;
  float rotation = 0;  // degrees
  float spin = 0;      // degrees per second
  float timeToLive = 0;
  float life = 0;  // the whole span it was born with
};

}  // namespace roost
