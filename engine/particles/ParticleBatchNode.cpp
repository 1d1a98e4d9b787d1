/*
 * Gathers the quads of child particle systems into one scratch buffer and sends each unbroken run
 * of systems with matching texture and blending to the renderer in a single call. A visit walks
 * the children in z order, and a system that does not match forces out the quads gathered so far,
 * then draws itself. Quads are gathered in the batch's own space, and the batch's transform is
 * applied when they are flushed.
 */
#include "engine/particles/ParticleBatchNode.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace roost {

ParticleBatchNode* ParticleBatchNode::create(const std::string& emitterFile, size_t capacity) {
  // A system of the file tells the texture and the blending; it is not kept.
  ParticleSystem* model = ParticleSystem::create(emitterFile);
  // The batch has to retain the texture itself, as the model may be its only other holder.
  ParticleBatchNode* batch = createWithTexture(model->getTexture(), capacity);
  if (batch) batch->setBlendMode(model->getBlendMode());
  return batch;
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, size_t capacity) {
  auto* batch = new ParticleBatchNode();
  return finishCreate(batch, batch->initWithTexture(texture, capacity));
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, size_t capacity) {
  if (!texture) {
    logWarning("ParticleBatchNode: no texture given");
    return false;
  }
  assignRetained(texture_, texture);
  capacity_ = capacity > 0 ? capacity : kDefaultCapacity;
  quads_.reserve(capacity_);
  return true;
}

ParticleBatchNode::~ParticleBatchNode() {
  // Null when initialisation was refused for want of a texture.
  if (texture_) texture_->release();
}

bool ParticleBatchNode::sharesDrawing(ParticleSystem* system) const {
  return system->getTexture() == texture_ && system->getBlendMode() == blendMode_;
}

void ParticleBatchNode::addChild(Node* child, int zOrder, int tag) {
  // `visit` casts children to ParticleSystem unchecked and relies on this refusal. A null child
  // passes on to the base, which refuses and logs it.
  if (child && !dynamic_cast<ParticleSystem*>(child)) {
    logWarning("ParticleBatchNode: refused a child that is not a particle system");
    return;
  }
  Node::addChild(child, zOrder, tag);
}

void ParticleBatchNode::flush(const AffineTransform& toWorld) {
  if (quads_.empty()) return;
  Renderer::current()->drawTexturedQuads(texture_, quads_.data(), quads_.size(), toWorld,
                                         blendMode_);
  // Emptying keeps the storage for the next run and stops these quads from being drawn twice.
  quads_.clear();
}

void ParticleBatchNode::visit(const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  if (!Renderer::current()) return;
  const AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
  quads_.clear();
  for (Object* object : *getChildren()) {
    auto* system = static_cast<ParticleSystem*>(object);
    if (!system->isVisible()) continue;
    if (sharesDrawing(system)) {
      // Only the system's own transform goes in here; adding `toWorld` would apply it twice, since
      // `flush` passes it along.
      system->appendQuads(system->nodeToParentTransform(), &quads_);
    } else {
      // Drawn by itself, in its place: what came before it goes out first.
      flush(toWorld);
      system->draw(system->nodeToParentTransform().concat(toWorld));
    }
  }
  // Sends the final run, which no differing system has pushed out.
  flush(toWorld);
}

}  // namespace roost
