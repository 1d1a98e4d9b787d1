/*
 * Builds a cover out of child nodes. Holes are gathered as world rectangles, end() has util::split
 * cut the window around them, and each piece becomes a colour layer. A picture copy is added as
 * soon as its sprite is scratched off, the layers only at the end. The two arrays list these
 * children so that begin() can remove them and leave other children alone.
 */
#include "MaskLayer.h"

#include "NodeCopy.h"
#include "RectUtil.h"
#include "engine/base/Array.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

using roost::Array;
using roost::Color3B;
using roost::Color4B;
using roost::ColorOpacity;
using roost::Node;
using roost::Rect;
using roost::Sprite;

namespace {

// value × (factor / 255), in double precision and truncated, as the cover's
// colour and opacity are defined.
uint8_t modulate(uint8_t value, uint8_t factor) {
  // 200 by 128 gives 100.39 and so 100; a factor of 255 is a ratio of exactly 1 and leaves the
  // value as it was.
  return static_cast<uint8_t>(static_cast<double>(value) * (static_cast<double>(factor) / 255.0));
}

}  // namespace

MaskLayer* MaskLayer::create(Color4B color) {
  auto* mask = new MaskLayer();
  return roost::finishCreate(mask, mask->initWithColor(color));
}

MaskLayer::~MaskLayer() {
  // Gives back the reference the setter took; a setter may also have left the pointer null.
  if (colorLayerArray_) colorLayerArray_->release();
  if (spriteArray_) spriteArray_->release();
}

bool MaskLayer::initWithColor(Color4B color) {
  maskColor_ = color;
  setColorLayerArray(Array::create());
  setSpriteArray(Array::create());
  return true;
}

void MaskLayer::setColorLayerArray(Array* array) {
  roost::assignRetained(colorLayerArray_, array);
}

void MaskLayer::setSpriteArray(Array* array) {
  roost::assignRetained(spriteArray_, array);
}

void MaskLayer::setOpacity(uint8_t opacity) {
  opacity_ = opacity;
  const uint8_t shown = getModifiedOpacity();
  // Goes through the children, not the two arrays, so coloured nodes added from outside change
  // too; children without a colour are passed over.
  for (roost::Object* child : *getChildren()) {
    if (auto* colored = dynamic_cast<ColorOpacity*>(child)) colored->setOpacity(shown);
  }
}

void MaskLayer::setColor(Color3B color) {
  color_ = color;
  const Color3B shown = getModifiedColor();
  for (roost::Object* child : *getChildren()) {
    if (auto* colored = dynamic_cast<ColorOpacity*>(child)) colored->setColor(shown);
  }
}

Color3B MaskLayer::getModifiedColor() const {
  return {modulate(maskColor_.r, color_.r), modulate(maskColor_.g, color_.g),
          modulate(maskColor_.b, color_.b)};
}

uint8_t MaskLayer::getModifiedOpacity() const {
  return modulate(maskColor_.a, opacity_);
}

void MaskLayer::begin() {
  clearColorLayerArray();
  clearSpriteArray();
  scratchRects_.clear();
}

void MaskLayer::scratchOff(const Rect& rect) {
  scratchRects_.push_back(rect);
}

void MaskLayer::scratchOff(Sprite* sprite) {
  if (!sprite) return;
  const roost::Size size = sprite->getContentSize();
  // The sprite's own box, from (0, 0) to its content size, goes through its transform, so its
  // parents' positions and scales count. The result is fixed now: a sprite that moves later does
  // not take its hole along.
  scratchRects_.push_back(
      sprite->nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height)));
  addSprite(sprite);
}

void MaskLayer::end() {
  // A copy: the list is the argument of the cut, not the state it may change.
  const std::vector<Rect> holes = scratchRects_;
  // Nothing is removed here and the holes stay listed, so a second end() without begin() would lay
  // another set of layers over the first.
  scratchOff(holes);
}

void MaskLayer::scratchOff(const std::vector<Rect>& holes) {
  const roost::Size window = roost::Director::current()->getWinSize();
  std::vector<Rect> pieces;
  util::split(Rect(0, 0, window.width, window.height), holes, pieces);
  for (const Rect& piece : pieces) addColorLayer(piece);
}

void MaskLayer::addColorLayer(const Rect& rect) {
  const Color3B shown = getModifiedColor();
  roost::ColorLayer* layer = roost::ColorLayer::create(
      {shown.r, shown.g, shown.b, getModifiedOpacity()}, rect.size.width, rect.size.height);
  layer->setPosition(rect.origin);
  addChild(layer);
  // Without this entry the layer would still show, but begin() could not find it to remove it. The
  // same holds for the picture copies below.
  if (colorLayerArray_) colorLayerArray_->addObject(layer);
}

void MaskLayer::addSprite(Sprite* sprite) {
  Sprite* picture = copySprite(sprite);
  if (!picture) return;
  addChild(picture);
  picture->setColor(getModifiedColor());
  picture->setOpacity(getModifiedOpacity());
  if (spriteArray_) spriteArray_->addObject(picture);
}

Sprite* MaskLayer::copySprite(Sprite* sprite) const {
  Sprite* picture = util::copy(sprite);
  if (!picture) return nullptr;
  picture->setPosition(sprite->getPosition());
  picture->setScaleX(sprite->getScaleX());
  picture->setScaleY(sprite->getScaleY());
  return picture;
}

void MaskLayer::clearColorLayerArray() {
  removeAllFromParent(colorLayerArray_);
}

void MaskLayer::clearSpriteArray() {
  removeAllFromParent(spriteArray_);
}

void MaskLayer::removeAllFromParent(Array* nodes) {
  if (!nodes) return;
  // Walks this array and not the parent's list of children, which shrinks with each removal. The
  // cast relies on the array holding nodes alone.
  for (roost::Object* object : *nodes) {
    static_cast<Node*>(object)->removeFromParentAndCleanup(true);
  }
  nodes->removeAllObjects();
}
