/*
 * Builds sprites from files, frames or textures and turns their state into one textured quad. Each
 * factory that gives a picture goes through initWithTexture, which sets the texture and rectangle;
 * a frame then adds its offset and untrimmed size. quad() works from the current fields at each
 * call, so a change needs no separate refresh of vertices. Outside a batch draw() sends the quad
 * to the renderer; a batch calls quad() itself.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace roost {

namespace {
Rect wholeTexture(const Texture2D* texture) {
  return {0, 0, texture->getContentSize().width, texture->getContentSize().height};
}
}  // namespace

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() {
  if (texture_) texture_->release();
}

Sprite* Sprite::create() {
  auto* sprite = new Sprite();
  return finishCreate(sprite, true);
}

Sprite* Sprite::create(const std::string& file) {
  Texture2D* texture = TextureCache::current().addImage(file);
  if (!texture) {
    logWarning("Sprite: no picture %s", file.c_str());
    return nullptr;
  }
  return createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& file, Rect rect) {
  Texture2D* texture = TextureCache::current().addImage(file);
  if (!texture) {
    logWarning("Sprite: no picture %s", file.c_str());
    return nullptr;
  }
  return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::current().spriteFrameByName(name);
  if (!frame) {
    logWarning("Sprite: no frame %s", name.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    logWarning("Sprite: no frame given");
    return nullptr;
  }
  auto* sprite = new Sprite();
  bool ok = sprite->initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
  // setDisplayFrame finds the texture already in place; it replaces the content size taken from
  // the trimmed rectangle with the frame's original size and adds the offset.
  if (ok) sprite->setDisplayFrame(frame);
  return finishCreate(sprite, ok);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  if (!texture) {
    logWarning("Sprite: no texture given");
    return nullptr;
  }
  return createWithTexture(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, Rect rect, bool rotated) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithTexture(texture, rect, rotated));
}

bool Sprite::initWithTexture(Texture2D* texture, Rect rect, bool rotated) {
  if (!texture) {
    logWarning("Sprite: no texture given");
    return false;
  }
  assignRetained(texture_, texture);
  setTextureRect(rect, rotated, rect.size);
  return true;
}

void Sprite::addChild(Node* child, int zOrder, int tag) {
  // The check comes before the child joins, so a refusal leaves the tree as it was. A subtree put
  // together outside a batch is checked when its root is added under one.
  if (SpriteBatchNode* batch = getBatchNode()) {
    if (!batch->acceptsSubtree(child)) return;
  }
  Node::addChild(child, zOrder, tag);
}

void Sprite::setTexture(Texture2D* texture) {
  if (texture == texture_) return;
  SpriteBatchNode* batch = getBatchNode();
  // A batch draws with a single texture, so this sprite's rectangle would be cut from the wrong
  // picture. Null is refused here as well.
  if (batch && texture != batch->getTexture()) {
    logWarning("Sprite: refused a texture other than its batch's");
    return;
  }
  // The rectangle stays as it was; a caller that switches pictures must set it too.
  assignRetained(texture_, texture);
}

void Sprite::setTextureRect(Rect rect) {
  setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
  rect_ = rect;
  rotated_ = rotated;
  // The offset is cleared here, so a trimmed frame's offset must be set after this call, as
  // setDisplayFrame does.
  frameOffset_ = {};
  setContentSize(untrimmedSize);
}

Vec2 Sprite::getOffsetPosition() const {
  const Size content = getContentSize();
  // With content 100 by 80, a rectangle of 60 by 40 and offset (5, -10), the corner is (20 + 5, 20
  // - 10) = (25, 10). Flipped in x, it is (15, 10).
  const Vec2 offset(flipX_ ? -frameOffset_.x : frameOffset_.x,
                    flipY_ ? -frameOffset_.y : frameOffset_.y);
  return {(content.width - rect_.size.width) / 2 + offset.x,
          (content.height - rect_.size.height) / 2 + offset.y};
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) {
    logWarning("Sprite: no frame to display");
    return;
  }
  // The texture goes first because a batch may refuse it; the old rectangle must then stay with
  // the old texture.
  setTexture(frame->getTexture());
  if (texture_ != frame->getTexture()) return;  // refused by the batch
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
  frameOffset_ = frame->getOffset();
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  // The original size is not compared, so frames that differ in nothing else both count as
  // displayed.
  return frame && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
         frame->isRotated() == rotated_ && frame->getOffset() == frameOffset_;
}

SpriteFrame* Sprite::displayFrame() const {
  if (!texture_) return nullptr;
  return SpriteFrame::create(texture_, rect_, rotated_, frameOffset_, getContentSize());
}

SpriteBatchNode* Sprite::getBatchNode() const {
  // Climbing past sprite ancestors lets a sprite at any depth find its batch; another kind of node
  // in between ends the search with null.
  const Node* ancestor = getParent();
  while (ancestor && dynamic_cast<const Sprite*>(ancestor)) ancestor = ancestor->getParent();
  return dynamic_cast<SpriteBatchNode*>(const_cast<Node*>(ancestor));
}

TexturedQuad Sprite::quad() const {
  const Color3B color = getColor();
  SpriteQuadSource source;
  // The 1 by 1 size covers a direct call on a sprite without a picture; draw() and the batch check
  // for a texture first.
  source.textureSize = texture_ ? texture_->getContentSize() : Size(1, 1);
  source.rect = rect_;
  source.rotated = rotated_;
  source.origin = getOffsetPosition();
  source.flipX = flipX_;
  source.flipY = flipY_;
  source.color = {color.r, color.g, color.b, getOpacity()};
  return makeSpriteQuad(source);
}

void Sprite::draw(const AffineTransform& nodeToWorld) {
  Renderer* renderer = Renderer::current();
  if (!renderer || !texture_) return;
  const TexturedQuad shown = quad();
  renderer->drawTexturedQuads(texture_, &shown, 1, nodeToWorld, blendMode_);
}

}  // namespace roost
