#pragma once

#include <string>

#include "GOItem.h"
#include "GOStringDelegate.h"

class GOBird;
class GOString;

namespace roost {
class Sprite;
}

// An item that works on the bird string (the cut tail and the omni egg): it
// re-checks its enabling rule whenever the string deals or changes its size,
// and flies a sprite of its own from the button onto a bird of the string.
//
// These items have the round's clock and touches stopped for their whole run
// (by their delegate, told first). Switching the play layer's touches off also
// takes off a path that another finger or the keys were still drawing, before
// the string changes under it. Should the string change all the same once an
// item has taken aim at it (dealt afresh, resized), the item leaves it as it
// is, logs a line and charges nothing.
class GOStringItem : public GOItem, public GOStringDelegate {
 public:
  ~GOStringItem() override;

  // The round's string (retained).
  virtual GOString* getString() const { return string_; }
  virtual void setString(GOString* string);
  // The flying sprite, a child of the item.
  virtual roost::Sprite* getSprite() const { return sprite_; }
  virtual void setSprite(roost::Sprite* sprite) { sprite_ = sprite; }
  // The sprite's place when it is at home on the button.
  virtual roost::Vec2 getSpritePosition() const { return spritePosition_; }
  virtual void setSpritePosition(roost::Vec2 position) { spritePosition_ = position; }
  void stringDidResetColors(GOString* string) override;
  void stringDidSetSize(GOString* string) override;
  // Stores the delegate and starts watching the string.
  void setDelegate(GOItemDelegate* delegate) override;

 protected:
  GOStringItem() = default;
  // The string first, so that the enabling rule can be applied at once.
  bool initWithString(GOString* string, const std::string& key);
  // Makes `sprite` the flying sprite: a child at `zOrder`, turning about its
  // centre, at home over the middle of the button, hidden.
  void installSprite(roost::Sprite* sprite, int zOrder);
  // The start common to both items: the delegate told, touch off, the pulse,
  // the sprite shown. False while a use is under way.
  bool beginStringUse();
  // Over `duration`, the sprite onto the bird, taking the scale of the bird's sprite.
  roost::FiniteTimeAction* flightOnto(const GOBird* bird, float duration) const;
  // The string the effect takes aim at: its deal and its size as they are now.
  void takeAim();
  // The string is still the one aimed at: not dealt afresh nor resized since.
  // Its birds cannot tell, since a new string reuses them.
  bool isStringAimedAt() const;
  // The tap handler of the concrete item.
  virtual void itemCallback() = 0;

 private:
  GOString* string_ = nullptr;  // retained
  roost::Sprite* sprite_ = nullptr;
  roost::Vec2 spritePosition_;
  unsigned aimedDeal_ = 0;
  int aimedSize_ = 0;
};
