/*
 * Builds a slider from cached sheet frames and shows its value by cropping the fill sprite. The
 * factory keeps the fill's frame in the slider before the base init runs, because the showShare
 * override measures against that frame whenever the base wants a share shown.
 */
#include "engine/widgets/SpriteSlider.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/MenuItemSprite.h"

namespace roost {

SpriteSlider* SpriteSlider::create(const std::string& trackFrame, const std::string& fillFrame,
                                   const std::string& thumbFrame) {
  SpriteFrameCache& frames = SpriteFrameCache::current();
  SpriteFrame* fill = frames.spriteFrameByName(fillFrame);
  Sprite* track = Sprite::createWithSpriteFrameName(trackFrame);
  Sprite* fillSprite = Sprite::createWithSpriteFrame(fill);
  Sprite* thumbNormal = Sprite::createWithSpriteFrameName(thumbFrame);
  // A second sprite of the same frame, so the pressed tint does not colour the thumb at rest.
  Sprite* thumbPressed = Sprite::createWithSpriteFrameName(thumbFrame);
  if (!track || !fillSprite || !thumbNormal || !thumbPressed) {
    logWarning("SpriteSlider: missing frames among %s, %s, %s", trackFrame.c_str(),
               fillFrame.c_str(), thumbFrame.c_str());
    return nullptr;
  }
  thumbPressed->setColor(kPressedThumbColor);
  MenuItemSprite* thumb = MenuItemSprite::create(thumbNormal, thumbPressed);
  auto* slider = new SpriteSlider();
  // Known before the base lays the nodes out for the first time.
  slider->fillFrame_ = fill;
  return finishCreate(slider, slider->init(track, fillSprite, thumb));
}

// With a frame 200 wide, a track 300 wide and share 0.25, the crop is 50 wide and the scale 1.5,
// so 75 is covered, a quarter of the track.
void SpriteSlider::showShare(Node* fill, float share) {
  auto* sprite = dynamic_cast<Sprite*>(fill);
  if (!sprite || !fillFrame_) {
    ControlSlider::showShare(fill, share);
    return;
  }
  const Rect& whole = fillFrame_->getRect();
  const float shown = whole.size.width * std::clamp(share, 0.0f, 1.0f);
  // A rotated frame's upright left part starts at the same stored corner.
  sprite->setTextureRect({whole.origin.x, whole.origin.y, shown, whole.size.height},
                         fillFrame_->isRotated(), {shown, whole.size.height});
  // A frame of no width would divide by zero.
  sprite->setScaleX(whole.size.width > 0 ? getContentSize().width / whole.size.width : 0);
}

}  // namespace roost
