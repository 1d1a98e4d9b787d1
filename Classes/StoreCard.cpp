/*
 * Builds one store item's card as a node with sprites and labels placed around its own origin.
 * init() adds all the parts in one go. The amount label is the part given a tag, so
 * getAmountLabel() can find it again when the number owned changes. A missing sprite frame or
 * catalogue entry leaves a gap on the card but does not make init() fail.
 */
#include "StoreCard.h"

#include <algorithm>

#include "CoinText.h"
#include "LabelUtil.h"
#include "Localization.h"
#include "StoreFonts.h"
#include "StoreItem.h"
#include "StringUtil.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Label.h"

StoreCard* StoreCard::create(const std::string& key, const StoreItem* item, float price,
                             int amount) {
  auto* card = new StoreCard();
  return roost::finishCreate(card, card->init(key, item, price, amount));
}

std::string StoreCard::pictureFrame(const std::string& key) {
  return util::stringWithFormat("item-%s.png", key.c_str());
}

bool StoreCard::init(const std::string& key, const StoreItem* item, float price, int amount) {
  addSprite(kCardFrame, {0, 0}, kCardScale);
  addSprite(pictureFrame(key), {-54, 66});
  auto addLabel = [this](roost::Label* label, roost::Vec2 at, int tag = kInvalidTag) {
    label->setPosition(at);
    addChild(label, 0, tag);
  };
  addLabel(util::createStoreTitleLabel(item ? item->getName() : ""), {24, 80});
  addLabel(util::createStoreSmallLabel(util::localizedStringForKey(kAmountCaptionKey)), {12, 53});
  addLabel(util::createStoreSmallLabel(util::stringWithFormat("%d", amount)), {53, 53},
           kAmountLabelTag);
  roost::Sprite* coin = addSprite(kCoinFrame, kCoinAt);
  roost::Label* priceLabel = util::createStoreTitleLabel(util::coinCostText(price));
  // Centred where the card puts it, or moved right when a wide price (a
  // decimal in a wide font) would reach the coin.
  const float coinRight = kCoinAt.x + (coin ? coin->getContentSize().width / 2 : 0);
  // The price is placed by its centre, so half its width counts. With a coin 24 wide, coinRight is
  // -12 + 12 = 0: a price 50 wide goes to 0 + 3 + 25 = 28, while one 30 wide stays at kPriceX, 18.
  const float priceX =
      std::max(kPriceX, coinRight + kPriceGap + priceLabel->getContentSize().width / 2);
  addLabel(priceLabel, {priceX, kCoinAt.y});
  addDescription(item ? item->getDescription() : "", item ? item->getLineLimit() : 0);
  return true;
}

roost::Sprite* StoreCard::addSprite(const std::string& frame, roost::Vec2 at, float scale) {
  roost::Sprite* sprite = roost::Sprite::createWithSpriteFrameName(frame);
  if (!sprite) return nullptr;  // logged by the sprite; the card goes on without it
  sprite->setPosition(at);
  sprite->setScale(scale);
  addChild(sprite);
  return sprite;
}

void StoreCard::addDescription(const std::string& text, int lineLimit) {
  roost::Label* label = util::createLabel(text, util::languageFont(), util::storeTitleFontSize(),
                                          static_cast<float>(lineLimit), roost::TextAlignment::Left,
                                          roost::VerticalTextAlignment::Center);
  label->setColor(kDescriptionColor);
  const float limit = util::getLanguage() == roost::LanguageType::Chinese
                          ? kDescriptionHeightLimitChinese
                          : kDescriptionHeightLimitLatin;
  const float height = label->getContentSize().height;
  // The height is measured before scaling. A Latin text 105 high gets 0.8 * 84 / 105 = 0.64 and
  // shows 67.2 high, the same as a text exactly at the limit.
  label->setScale(height > limit ? kDescriptionScale * limit / height : kDescriptionScale);
  label->setPosition(0, -21);
  addChild(label);
}

roost::Label* StoreCard::getAmountLabel() const {
  // Null when the tagged child is not a label.
  return dynamic_cast<roost::Label*>(getChildByTag(kAmountLabelTag));
}
