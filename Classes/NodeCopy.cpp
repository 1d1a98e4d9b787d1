/*
 * Builds a new node from what a sprite or nine-slice sprite shows. The overload for a plain node
 * finds the real type by casting and passes on to the typed overloads.
 */
#include "NodeCopy.h"

#include "engine/base/Assert.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"

using roost::Rect;
using roost::Sprite;

namespace {
constexpr const char* kSource = "Classes/NodeCopy";
}  // namespace

namespace util {

Sprite* copy(const Sprite* sprite) {
  if (!sprite) return nullptr;
  const float scale = roost::contentScaleFactor();
  const Rect source = sprite->getTextureRect();
  // The rectangle is scaled before it is handed on: at a factor of 2, one at (10, 20) of 30 by 40
  // becomes (20, 40) of 60 by 80.
  const Rect rect(source.minX() * scale, source.minY() * scale, source.size.width * scale,
                  source.size.height * scale);
  // createWithTexture makes the untrimmed size the rectangle's own size.
  return Sprite::createWithTexture(sprite->getTexture(), rect, sprite->isTextureRectRotated());
}

roost::Scale9Sprite* copy(const roost::Scale9Sprite* sprite) {
  if (!sprite) return nullptr;
  // The insets as the source keeps them, already resolved and clamped.
  roost::Scale9Sprite* result =
      roost::Scale9Sprite::createWithSpriteFrame(sprite->getSpriteFrame(), sprite->getCapInsets());
  if (!result) return nullptr;
  // The frame and insets say nothing of the stretched size, so it is carried over separately.
  result->setPreferredSize(sprite->getPreferredSize());
  return result;
}

roost::Node* copy(const roost::Node* node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return copy(sprite);
  if (const auto* nineSlice = dynamic_cast<const roost::Scale9Sprite*>(node)) {
    return copy(nineSlice);
  }
  // A null node fails both casts and ends here too.
  ROOST_CHECK(false, kSource, "copy");
  return nullptr;
}

}  // namespace util
