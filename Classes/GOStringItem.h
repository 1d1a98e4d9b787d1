#pragma once

#include <string>

#include "GOItem.h"
#include "GOStringDelegate.h"

class GOBird;
class GOString;
class SlidingPath;

namespace roost {
class Sprite;
}

// An item that works on the bird string (the cut tail and the omni egg): it
// re-checks its enabling rule whenever the string deals or changes its size,
// and flies a sprite of its own from the button onto a bird of the string.
//
// These items stop the round's clock and touches for their whole run. A path
// that a finger was still drawing when the item was tapped is taken off the
// board as the use starts: the string is about to change under it, and with
// touches off its finger's lift would never arrive, so the path would stay
// half laid and be laid later as it stood.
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

  // The path under the finger (retained); may be null.
  SlidingPath* getSlidingPath() const { return slidingPath_; }
  void setSlidingPath(SlidingPath* slidingPath);

 protected:
  GOStringItem() = default;
  // The string first, so that the enabling rule can be applied at once.
  bool initWithString(GOString* string, const std::string& key);
  // Makes `sprite` the flying sprite: a child at `zOrder`, turning about its
  // centre, at home over the middle of the button, hidden.
  void installSprite(roost::Sprite* sprite, int zOrder);
  // The start common to both items: the delegate told, a path being drawn
  // taken off the board, touch off, the pulse, the sprite shown. False while a
  // use is under way.
  bool beginStringUse();
  // Over `duration`, the sprite onto the bird, taking the scale of the bird's sprite.
  roost::FiniteTimeAction* flightOnto(const GOBird* bird, float duration) const;
  // The tap handler of the concrete item.
  virtual void itemCallback() = 0;

 private:
  GOString* string_ = nullptr;  // retained
  roost::Sprite* sprite_ = nullptr;
  roost::Vec2 spritePosition_;
  SlidingPath* slidingPath_ = nullptr;  // retained
};
