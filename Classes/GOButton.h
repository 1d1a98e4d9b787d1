#pragma once

#include <functional>
#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace roost {
class FiniteTimeAction;
}

// A menu item made from one picture, the game's standard button.
//
// The pressed and disabled looks are tinted copies of the picture. A press
// goes through `runActiveBlock`: the button's sound, touch off, a short bounce,
// and only then the action, so that a second tap during the bounce is lost.
//
// The menu item's target and selector are one callback here; a callback that
// captures its target does not retain it (targets are like delegates).
class GOButton : public roost::MenuItemSprite {
 public:
  using Selector = std::function<void(GOButton* sender)>;
  using Block = std::function<void()>;

  // The three images are copies of `node` (a sprite or a nine-slice sprite):
  // untinted, tinted (210, 210, 210) and tinted (126, 126, 126). Another kind of
  // node is reported ("init") and answers null.
  static GOButton* create(roost::Node* node, Selector selector);
  // The same from a frame of the sprite-frame cache.
  static GOButton* create(const std::string& frameName, Selector selector);

  virtual bool getIsTouchEnabled() const { return isTouchEnabled_; }
  // The name of the effect played on a press; empty plays nothing.
  virtual const std::string& getActiveSound() const { return activeSound_; }
  virtual GOButton* setActiveSound(const std::string& sound);
  // Seconds the press animation lasts.
  virtual float getActiveDuration() const { return 0.2f; }
  // A new bounce: up to 1.05 and back to 1, each in half the active duration.
  virtual roost::FiniteTimeAction* getActiveAction() const;

  // Off: the item is disabled (takes no touches) but keeps its normal image on
  // show, so that a button blocked for a moment does not grey out.
  GOButton* setIsTouchEnabled(bool enabled);

  // The reaction to a press, for the owner's selector: the active sound, touch
  // off, the active action, then `block`. The button stays blocked; whoever
  // wants it pressed again switches its touch back on.
  void runActiveBlock(Block block);

 protected:
  GOButton() = default;
  bool init(roost::Node* node, Selector selector);
  bool init(const std::string& frameName, Selector selector);

 private:
  Selector selector_;
  std::string activeSound_ = "BUTTON";
  bool isTouchEnabled_ = true;
};
