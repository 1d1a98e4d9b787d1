#pragma once

#include <string>

#include "engine/node/Node.h"
#include "engine/particles/ParticleSimulation.h"

namespace roost {

// Where live particles stay when the system node moves.
enum class ParticlePositionType {
  // Where they were born, in world space: a moving emitter leaves a trail.
  Free,
  // With the node: they move as it moves.
  Grouped,
};

// A node that runs a particle simulation: while it is running it steps the
// simulation every frame (its per-frame update). The renderer draws the
// particles; this node draws nothing itself.
class ParticleSystem : public Node {
 public:
  // Reads the emitter file (see EmitterConfig::fromFile); a missing file gives
  // a system with the default configuration.
  static ParticleSystem* create(const std::string& emitterFile);
  static ParticleSystem* create(const EmitterConfig& config);

  const std::string& getEmitterFile() const { return emitterFile_; }
  const EmitterConfig& getConfig() const { return simulation_.getConfig(); }
  ParticleSimulation& getSimulation() { return simulation_; }
  const ParticleSimulation& getSimulation() const { return simulation_; }

  void resetSystem() { simulation_.resetSystem(); }
  void stopSystem() { simulation_.stopSystem(); }
  bool isActive() const { return simulation_.isActive(); }
  size_t getParticleCount() const { return simulation_.getParticleCount(); }
  void setRandomSource(RandomSource random) { simulation_.setRandomSource(std::move(random)); }

  // Free by default. Choose it before particles are born: live particles are
  // placed by the type in force when they are drawn.
  ParticlePositionType getPositionType() const { return positionType_; }
  void setPositionType(ParticlePositionType type) { positionType_ = type; }
  // Where the particle is now, in this node's space.
  Vec2 particlePosition(const Particle& particle) const;

  void onEnter() override;
  void update(float dt) override;

 protected:
  ParticleSystem(std::string emitterFile, EmitterConfig config);

 private:
  std::string emitterFile_;
  ParticleSimulation simulation_;
  ParticlePositionType positionType_ = ParticlePositionType::Free;
};

}  // namespace roost
