#pragma once

#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/render/Vertex.h"

namespace roost {

class Sprite;
class Texture2D;

// Draws all the sprites under it, on one texture, in a single draw call.
//
// Children (and their children) must be sprites on the batch's texture; any
// other node is refused with a log line and not added. They are drawn in the
// order a plain visit would draw them (z order, children below z 0 before
// their parent), each with its own transform, colour, opacity, flips and
// visibility; the batch's blend mode applies to all of them.
class SpriteBatchNode : public Node {
 public:
  // How many sprites the batch makes room for at first (it grows as needed).
  static constexpr size_t kDefaultCapacity = 29;

  // The picture file through the TextureCache; null, with a log line, when it
  // cannot be loaded.
  static SpriteBatchNode* create(const std::string& file, size_t capacity = kDefaultCapacity);
  static SpriteBatchNode* createWithTexture(Texture2D* texture, size_t capacity = kDefaultCapacity);

  ~SpriteBatchNode() override;

  Texture2D* getTexture() const { return texture_; }
  // Room for this many sprites, reserved; grows by doubling when exceeded.
  size_t getCapacity() const { return capacity_; }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }
  BlendMode getBlendMode() const { return blendMode_; }

  using Node::addChild;
  void addChild(Node* child, int zOrder, int tag) override;
  // Whether `node` and everything under it may be drawn by this batch; logs why not.
  bool acceptsSubtree(const Node* node) const;

  // The sprites under the batch, as quads in the batch's space, in drawing order.
  void collectQuads(std::vector<TexturedQuad>* quads) const;

  void visit(const AffineTransform& parentToWorld) override;

 protected:
  SpriteBatchNode() = default;
  bool initWithTexture(Texture2D* texture, size_t capacity);

 private:
  static void collectSprite(const Sprite* sprite, const AffineTransform& toBatch,
                            std::vector<TexturedQuad>* quads);

  Texture2D* texture_ = nullptr;  // retained
  size_t capacity_ = kDefaultCapacity;
  BlendMode blendMode_ = BlendMode::Normal;
  std::vector<TexturedQuad> quads_;  // scratch, kept to spare allocations
};

}  // namespace roost
