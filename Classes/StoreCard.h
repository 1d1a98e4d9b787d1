#pragma once

#include <string>

#include "engine/node/Node.h"

class StoreItem;

namespace roost {
class Label;
class Sprite;
}  // namespace roost

// The card of one item on a store page: its picture, name, the units owned,
// the unit price and the description, on the card frame. The texts come from
// the catalogue entry; without one (a language's catalogue that lacks the
// item) the texts stay empty and the price still shows.
class StoreCard : public roost::Node {
 public:
  static constexpr const char* kCardFrame = "card.png";
  static constexpr const char* kCoinFrame = "coin-cost.png";
  static constexpr const char* kAmountCaptionKey = "AmountLabel";
  static constexpr int kAmountLabelTag = 2;
  static constexpr float kCardScale = 1.3f;
  // The price's coin, and the price centred beside it at least this gap away.
  static constexpr roost::Vec2 kCoinAt{-12, -93};
  static constexpr float kPriceX = 18;
  static constexpr float kPriceGap = 3;
  static constexpr float kDescriptionScale = 0.8f;
  static constexpr roost::Color3B kDescriptionColor{235, 235, 235};
  // The tallest the description may be before it is shrunk, unscaled.
  static constexpr float kDescriptionHeightLimitChinese = 96;
  static constexpr float kDescriptionHeightLimitLatin = 84;

  // `item` may be null; `price` is the unit price to show, `amount` the units owned.
  static StoreCard* create(const std::string& key, const StoreItem* item, float price, int amount);

  // The frame of an item's picture: "item-<key>.png".
  static std::string pictureFrame(const std::string& key);

  // Tag kAmountLabelTag among the children.
  roost::Label* getAmountLabel() const;

 protected:
  StoreCard() = default;
  bool init(const std::string& key, const StoreItem* item, float price, int amount);

 private:
  // The sprite added, or null when its frame is missing.
  roost::Sprite* addSprite(const std::string& frame, roost::Vec2 at, float scale = 1);
  void addDescription(const std::string& text, int lineLimit);
};
