#pragma once

#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/Vertex.h"

namespace roost {

class Texture2D;

// Where live particles stay when the system node moves.
enum class ParticlePositionType {
  // Where they were born, in world space: a moving emitter leaves a trail.
  Free,
  // With the node: they move as it moves.
  Grouped,
};

// A node that runs a particle simulation: while it is running it steps the
// simulation every frame (its per-frame update), and it draws every live
// particle as a square of its size, turned by its rotation (degrees,
// clockwise, as node rotations turn) and tinted by its colour, in one draw
// call. Inside a ParticleBatchNode that shares its texture and blending it is
// drawn by the batch instead, in the batch's one call.
//
// The texture is the emitter's picture, or the white 8 × 8 dot when it names
// none or the picture cannot be loaded; it is loaded through the TextureCache
// on first use (the first draw, or `getTexture`), so that a system that is
// never drawn never loads it. The blending is the emitter's ("additive").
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

  // The key under which the TextureCache keeps the white dot.
  static constexpr const char* kDotTextureKey = "roost:particle-dot";

  // Loads the texture on first use (see the class comment); never null.
  Texture2D* getTexture();
  // Replaces the texture; null goes back to the emitter's.
  void setTexture(Texture2D* texture);
  BlendMode getBlendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }

  // Appends one quad per live particle, in this node's space mapped through
  // `toTarget` (the identity for the node's own space).
  void appendQuads(const AffineTransform& toTarget, std::vector<TexturedQuad>* quads) const;

  ~ParticleSystem() override;
  void onEnter() override;
  void update(float dt) override;
  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  ParticleSystem(std::string emitterFile, EmitterConfig config);

 private:
  std::string emitterFile_;
  ParticleSimulation simulation_;
  ParticlePositionType positionType_ = ParticlePositionType::Free;
  BlendMode blendMode_;
  Texture2D* texture_ = nullptr;     // retained; loaded on first use
  std::vector<TexturedQuad> quads_;  // scratch, kept to spare allocations
};

}  // namespace roost
