/*
 * Builds the panel from one picture and, in the text form, fits it to a label. The plain init
 * loads the picture through the texture cache, slices it and applies colour and opacity; the text
 * init runs that first, then lays out the label, measures it and stretches the panel to suit. A
 * failing step ends init with false, which create hands to finishCreate.
 */
#include "RoundedRectangle.h"

#include "LabelUtil.h"
#include "Localization.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Label.h"

namespace {

// The stretchable centre of the picture, in its pixels from the top left.
const roost::Rect kCenterSlice(15, 15, 8, 8);

}  // namespace

RoundedRectangle* RoundedRectangle::create(roost::Color3B color, uint8_t opacity) {
  auto* panel = new RoundedRectangle();
  return roost::finishCreate(panel, panel->init(color, opacity));
}

RoundedRectangle* RoundedRectangle::create(roost::Color3B color, uint8_t opacity,
                                           const std::string& text, float width) {
  auto* panel = new RoundedRectangle();
  return roost::finishCreate(panel, panel->init(color, opacity, text, width));
}

bool RoundedRectangle::init(roost::Color3B color, uint8_t opacity) {
  roost::Texture2D* texture = roost::TextureCache::current().addImage(kPicture);
  if (!texture) {
    roost::logWarning("RoundedRectangle: no picture %s", kPicture);
    return false;
  }
  const roost::Size size = texture->getContentSize();
  // The frame spans the whole picture, so kCenterSlice counts from the picture's own corner and
  // the 15 pixels left of and above it stay unstretched.
  roost::SpriteFrame* frame = roost::SpriteFrame::create(texture, {0, 0, size.width, size.height});
  if (!initWithSpriteFrame(frame, kCenterSlice)) return false;
  setColor(color);
  setOpacity(opacity);
  return true;
}

bool RoundedRectangle::init(roost::Color3B color, uint8_t opacity, const std::string& text,
                            float width) {
  if (!init(color, opacity)) return false;
  roost::Label* label =
      util::createLabel(text, util::languageFont(), kFontSize, width, roost::TextAlignment::Left,
                        roost::VerticalTextAlignment::Center);
  if (!label) return false;
  const bool chinese = util::getLanguage() == roost::LanguageType::Chinese;
  const float marginY = chinese ? kMarginYChinese : kMarginYLatin;
  const roost::Size textSize = label->getContentSize();
  // A Latin label of 100 by 30 gives a panel of 100 + 2 * 22.05 = 144.1 by 30 + 2 * 11.55 = 53.1.
  const roost::Size panelSize(textSize.width + 2 * kMarginX, textSize.height + 2 * marginY);
  setPreferredSize(panelSize);
  label->setPosition(panelSize.width / 2, panelSize.height / 2);
  addChild(label);
  return true;
}
