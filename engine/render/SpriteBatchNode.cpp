/*
 * Gathers the visible sprites beneath the batch into one list of quads and hands it to the
 * renderer as one draw. addChild lets in sprites on the shared texture, visit rebuilds the list
 * each time, and collectSprite recurses, combining each child's transform with those above it up
 * to the batch. The children's own visit and draw are not called, so their state reaches the
 * screen through the quads.
 */
#include "engine/render/SpriteBatchNode.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace roost {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, size_t capacity) {
  Texture2D* texture = TextureCache::current().addImage(file);
  if (!texture) {
    logWarning("SpriteBatchNode: no picture %s", file.c_str());
    return nullptr;
  }
  return createWithTexture(texture, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, size_t capacity) {
  auto* batch = new SpriteBatchNode();
  return finishCreate(batch, batch->initWithTexture(texture, capacity));
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, size_t capacity) {
  if (!texture) {
    logWarning("SpriteBatchNode: no texture given");
    return false;
  }
  assignRetained(texture_, texture);
  // Zero falls back to the default, since the doubling in addChild would never get past 0.
  capacity_ = capacity > 0 ? capacity : kDefaultCapacity;
  quads_.reserve(capacity_);
  return true;
}

SpriteBatchNode::~SpriteBatchNode() {
  if (texture_) texture_->release();
}

bool SpriteBatchNode::acceptsSubtree(const Node* node) const {
  const auto* sprite = dynamic_cast<const Sprite*>(node);
  if (!sprite) {
    logWarning("SpriteBatchNode: refused a child that is not a sprite");
    return false;
  }
  // A sprite without a picture is refused too: its null texture differs from the batch's.
  if (sprite->getTexture() != texture_) {
    logWarning("SpriteBatchNode: refused a sprite on another texture");
    return false;
  }
  // One misfit at any depth refuses the whole subtree, so no part of it is added.
  for (const Object* child : *node->getChildren()) {
    if (!acceptsSubtree(static_cast<const Node*>(child))) return false;
  }
  return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
  if (!child || !acceptsSubtree(child)) return;
  Node::addChild(child, zOrder, tag);
  // From the default 29, a count of 30 raises the capacity to 58, and 59 raises it to 116.
  size_t sprites = getChildrenCount();
  while (capacity_ < sprites) capacity_ *= 2;
}

void SpriteBatchNode::collectSprite(const Sprite* sprite, const AffineTransform& toBatch,
                                    std::vector<TexturedQuad>* quads) {
  // A hidden sprite takes its whole subtree with it.
  if (!sprite->isVisible()) return;
  // Only sprites get in (see acceptsSubtree); anything else is passed over.
  const Array* children = sprite->getChildren();
  size_t index = 0;
  auto collectChild = [&](size_t i) {
    if (auto* child = dynamic_cast<const Sprite*>(children->objectAtIndex(i))) {
      collectSprite(child, child->nodeToParentTransform().concat(toBatch), quads);
    }
  };
  // Stopping at the first child with z 0 or more relies on the array being in z order. With z
  // values -2, -1, 0 and 3, the first two go in before the sprite's own quad and the other two
  // after it.
  for (; index < children->count() && objectAt<Node>(children, index)->getZOrder() < 0; ++index) {
    collectChild(index);
  }
  // The corners are moved into batch space here because the single draw has one transform for all
  // quads. A sprite without a texture adds no quad, but its children are still collected.
  if (sprite->getTexture()) quads->push_back(transformQuad(sprite->quad(), toBatch));
  for (; index < children->count(); ++index) collectChild(index);
}

void SpriteBatchNode::collectQuads(std::vector<TexturedQuad>* quads) const {
  for (const Object* child : *getChildren()) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(child)) {
      collectSprite(sprite, sprite->nodeToParentTransform(), quads);
    }
  }
}

void SpriteBatchNode::visit(const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  Renderer* renderer = Renderer::current();
  if (!renderer) return;
  quads_.clear();
  collectQuads(&quads_);
  if (quads_.empty()) return;
  renderer->drawTexturedQuads(texture_, quads_.data(), quads_.size(),
                              nodeToParentTransform().concat(parentToWorld), blendMode_);
}

}  // namespace roost
