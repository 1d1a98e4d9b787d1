/*
 * Drives a bird's sprite through colour changes, scaling and vanishing. Colour changes go through
 * setColor, which first ends a running vanishing and then hides the sprite or shows it with the
 * colour's frame. vanish runs one tagged sequence whose last step, finishVanishing, empties the
 * bird through that same setColor. The two tags let a later call find and stop a vanishing or an
 * unfinished scaling without stopping the sprite's other actions.
 */
#include "GOBird.h"

#include "ActionUtil.h"
#include "BatchNodeCache.h"
#include "CallBlock.h"
#include "Color.h"
#include "ParticleSystemCache.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

// Tags of the sprite's actions that a later call must be able to find.
constexpr int kScaleActionTag = 0x6b1d;
constexpr int kVanishActionTag = 0x6b1e;

constexpr float kScaleDuration = 0.1f;
constexpr float kAppearScale = 0.7f;
constexpr float kAppearOpacity = 100;
constexpr float kAppearDuration = 0.1f;
constexpr float kVanishSwellScale = 1.05f;
constexpr float kVanishSwellDuration = 0.1f;
constexpr float kVanishFadeDuration = 0.3f;
constexpr float kVanishFadeScale = 0.8f;
constexpr float kVanishFadeOpacity = 50;
constexpr float kVanishFadeRotation = -5;

}  // namespace

GOBird* GOBird::create(int color) {
  auto* bird = new GOBird();
  return roost::finishCreate(bird, bird->init(color));
}

bool GOBird::init(int color) {
  const char* frame = frameNameOfColor(color);
  // An empty bird still gets a real frame, because getSize reads the sprite's content width and
  // the board takes its cell size from a bird made with kEmptyCell.
  roost::Sprite* sprite =
      roost::Sprite::createWithSpriteFrameName(frame ? frame : "bird-orange.png");
  if (!sprite) {
    // Without the sheet the bird still works, it only shows nothing.
    roost::logWarning("GOBird: no bird frames; is %s loaded?", kSheet);
    sprite = roost::Sprite::create();
  }
  setSprite(sprite);
  roost::SpriteBatchNode* batch = BatchNodeCache::sharedInstance()->spriteBatchNode(kSheet, false);
  if (batch) {
    batch->addChild(sprite_);
  } else {
    roost::logWarning("GOBird: no batch node for %s; the bird is not shown", kSheet);
  }
  setColor(color, false);
  return true;
}

GOBird::~GOBird() {
  // The sprite may outlive the bird in its batch node; its actions call back
  // into the bird, so they end with it.
  if (sprite_) {
    sprite_->stopAllActions();
    sprite_->release();
  }
}

const char* GOBird::frameNameOfColor(int color) {
  switch (color) {
    case COLOR_ORANGE:
      return "bird-orange.png";
    case COLOR_GREEN:
      return "bird-green.png";
    case COLOR_BLUE:
      return "bird-blue.png";
    case COLOR_PURPLE:
      return "bird-purple.png";
    case COLOR_OMNI:
      return "bird-omni.png";
    default:
      return nullptr;
  }
}

void GOBird::setPosition(roost::Vec2 position) {
  roost::Node::setPosition(position);
  if (sprite_) sprite_->setPosition(position);
}

void GOBird::setVisible(bool visible) {
  roost::Node::setVisible(visible);
  if (sprite_) sprite_->setVisible(visible);
}

void GOBird::setSprite(roost::Sprite* sprite) {
  if (sprite_ == sprite) return;
  // The old sprite may live on in its batch node, and its callbacks point at this bird.
  if (sprite_) sprite_->stopAllActions();
  roost::assignRetained(sprite_, sprite);
}

void GOBird::setColor(int color, bool animated) {
  if (color != kEmptyCell && !frameNameOfColor(color)) {
    roost::logWarning("GOBird: no colour %d; the bird is emptied", color);
    color = kEmptyCell;
  }
  // Must come before the new colour is shown; otherwise the last step of the old sequence would
  // empty the bird again.
  stopVanishing();
  color_ = color;
  if (color == kEmptyCell) {
    setVisible(false);
    return;
  }
  setVisible(true);
  if (!sprite_) return;
  // When the cache lacks the frame, the sprite keeps the picture it has and color_ still holds the
  // new value.
  if (roost::SpriteFrame* frame =
          roost::SpriteFrameCache::current().spriteFrameByName(frameNameOfColor(color))) {
    sprite_->setDisplayFrame(frame);
  }
  if (animated) {
    sprite_->setScale(kAppearScale);
    sprite_->setOpacity(static_cast<uint8_t>(kAppearOpacity));
    sprite_->runAction(util::tweenTo(kAppearDuration, 1, 255, util::kUnchanged));
  }
}

void GOBird::setScale(float scale, bool animated) {
  if (!sprite_) return;
  // Needed for an immediate change too: a ScaleTo still running would overwrite the new scale on
  // its next step.
  sprite_->stopActionByTag(kScaleActionTag);
  if (!animated) {
    sprite_->setScale(scale);
    return;
  }
  roost::Action* action = roost::ScaleTo::create(kScaleDuration, scale);
  action->setTag(kScaleActionTag);
  sprite_->runAction(action);
}

float GOBird::getSize() const {
  return sprite_ ? sprite_->getContentSize().width : 0;
}

// Uses the content size, so the sprite's scale does not change the result: a bird 40 wide at (100,
// 60) gives a square of side 40 with its corner at (80, 40).
roost::Rect GOBird::getRect() const {
  const float size = getSize();
  const roost::Vec2 position = sprite_ ? sprite_->getPosition() : getPosition();
  return roost::Rect(position.x - size / 2, position.y - size / 2, size, size);
}

void GOBird::vanish() {
  if (!sprite_) return;
  // A second call starts over from the normal scale, opacity and rotation instead of running two
  // sequences at once.
  stopVanishing();
  // The blocks capture a plain pointer to the bird, which stays valid because the destructor and
  // setSprite stop the sprite's actions. color_ is left alone until the last block runs.
  roost::Action* action = roost::Sequence::create({
      roost::ScaleTo::create(kVanishSwellDuration, kVanishSwellScale),
      CallBlock::create([this] { emitFeathers(); }),
      util::tweenTo(kVanishFadeDuration, kVanishFadeScale, kVanishFadeOpacity, kVanishFadeRotation),
      CallBlock::create([this] { finishVanishing(); }),
  });
  action->setTag(kVanishActionTag);
  sprite_->runAction(action);
}

bool GOBird::isVanishing() const {
  return sprite_ && sprite_->getActionByTag(kVanishActionTag) != nullptr;
}

void GOBird::emitFeathers() {
  roost::ParticleSystem* feathers =
      ParticleSystemCache::sharedInstance()->particleSystem(kVanishEmitter);
  // The emitter comes from the shared cache and only needs moving to the bird; when there is none,
  // the vanishing goes on without feathers.
  if (feathers) feathers->setPosition(sprite_->getPosition());
}

void GOBird::finishVanishing() {
  // Still tagged as running while its last step runs: clear the tag first so
  // that setColor does not stop the action that is calling it.
  if (roost::Action* running = sprite_->getActionByTag(kVanishActionTag)) {
    running->setTag(roost::Action::kInvalidTag);
  }
  setColor(kEmptyCell, false);
  // Put back only after setColor has hidden the sprite, so the jump to full size is not seen and
  // the next colour starts from a normal look.
  sprite_->setScale(1);
  sprite_->setOpacity(255);
  sprite_->setRotation(0);
}

void GOBird::stopVanishing() {
  // Returning early keeps a scale set through setScale when the colour changes on a bird that is
  // not vanishing.
  if (!isVanishing()) return;
  sprite_->stopActionByTag(kVanishActionTag);
  sprite_->setScale(1);
  sprite_->setOpacity(255);
  sprite_->setRotation(0);
}
