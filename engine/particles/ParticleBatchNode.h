#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/render/Vertex.h"

namespace roost {

class ParticleSystem;
class Texture2D;

// Draws the particle systems under it together: every child system on the
// batch's texture with the batch's blending goes into one draw call. Children
// must be particle systems (anything else is refused with a log line); a system
// on another texture or blending is still drawn, in its place in z order, by a
// call of its own, which splits the batch there. Each system keeps its own
// transform, visibility and particles; children of the systems are not drawn.
class ParticleBatchNode : public Node {
 public:
  // How many particles the batch makes room for at first (a hint: it grows as needed).
  static constexpr size_t kDefaultCapacity = 500;

  // The texture and blending of the emitter file's system (see ParticleSystem).
  static ParticleBatchNode* create(const std::string& emitterFile,
                                   size_t capacity = kDefaultCapacity);
  // Null, with a log line, without a texture.
  static ParticleBatchNode* createWithTexture(Texture2D* texture,
                                              size_t capacity = kDefaultCapacity);

  ~ParticleBatchNode() override;

  Texture2D* getTexture() const { return texture_; }
  size_t getCapacity() const { return capacity_; }
  BlendMode getBlendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }
  // Whether the system goes into the batch's shared draw call.
  bool sharesDrawing(ParticleSystem* system) const;

  using Node::addChild;
  void addChild(Node* child, int zOrder, int tag) override;

  void visit(const AffineTransform& parentToWorld) override;

 protected:
  ParticleBatchNode() = default;
  bool initWithTexture(Texture2D* texture, size_t capacity);

 private:
  void flush(const AffineTransform& toWorld);

  Texture2D* texture_ = nullptr;  // retained
  size_t capacity_ = kDefaultCapacity;
  BlendMode blendMode_ = BlendMode::Normal;
  std::vector<TexturedQuad> quads_;  // scratch, kept to spare allocations
};

}  // namespace roost
