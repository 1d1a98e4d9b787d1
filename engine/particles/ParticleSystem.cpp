#include "engine/particles/ParticleSystem.h"

#include <utility>

namespace roost {

ParticleSystem* ParticleSystem::create(const std::string& emitterFile) {
  return finishCreate(new ParticleSystem(emitterFile, EmitterConfig::fromFile(emitterFile)), true);
}

ParticleSystem* ParticleSystem::create(const EmitterConfig& config) {
  return finishCreate(new ParticleSystem(std::string(), config), true);
}

ParticleSystem::ParticleSystem(std::string emitterFile, EmitterConfig config)
    : emitterFile_(std::move(emitterFile)), simulation_(std::move(config)) {}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Scheduled here rather than once at creation: a clean-up on removal drops
  // the update, and a system added again must run again.
  scheduleUpdate();
}

void ParticleSystem::update(float dt) {
  // Free particles remember where in the world the emitter stood; grouped ones
  // are measured from the node itself.
  simulation_.setOrigin(positionType_ == ParticlePositionType::Free ? convertToWorldSpace(Vec2())
                                                                    : Vec2());
  simulation_.update(dt);
}

Vec2 ParticleSystem::particlePosition(const Particle& particle) const {
  if (positionType_ == ParticlePositionType::Grouped) return particle.position;
  return convertToNodeSpace(particle.origin) + particle.position;
}

}  // namespace roost
