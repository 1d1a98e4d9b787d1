#pragma once

#include <string>

#include "GOButtonWithLabel.h"

class GOItemDelegate;

// A single-use item on the round's item bar: the item's picture (the sheet
// frame "item-<key>.png") with the units owned written over its lower right
// corner. A tap plays a short effect; one unit is charged only when the effect
// has run to its end, so an effect cut short (its scene replaced) costs nothing.
//
// The amount comes from the inventory answered at each call, the tutorial's
// fake one while the tutorial runs.
//
// A use runs from the tap to the last step of its effect. Meanwhile the item
// stays untappable whatever asks it to re-check its enabling rule (a resumed
// round refreshes the whole bar), so one use can never overlap another of the
// same item and be charged twice.
class GOItem : public GOButtonWithLabel {
 public:
  static constexpr const char* kFrameFormat = "item-%s.png";
  static constexpr const char* kFontFile = "Fonts/AppleCasualNum.ttf";
  static constexpr int kFontSize = 18;
  static constexpr roost::Color3B kAmountColor{242, 249, 211};
  static constexpr const char* kActiveEffect = "ITEM";
  static constexpr float kActiveDuration = 0.3f;
  static constexpr float kActiveScale = 1.05f;

  // Not retained.
  virtual GOItemDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(GOItemDelegate* delegate) { delegate_ = delegate; }
  // Enables or disables the button by the item's own rule; nothing while in use.
  virtual void updateEnabled() = 0;

  float getActiveDuration() const override { return kActiveDuration; }
  // The "ITEM" sound, then up to 1.05 and back to 1, each in half the active duration.
  roost::FiniteTimeAction* getActiveAction() const override;
  // The amount sits over the lower right corner of the picture.
  void repositionLabel() override;

  const std::string& getKey() const { return key_; }
  // The amount owned in the label, then the enabling rule.
  void updateUI();
  bool hasInventory() const;
  // Charges one unit; the label follows when it was taken. Answers the inventory's answer.
  bool use();
  // From the tap to the last step of the effect.
  bool isInUse() const { return inUse_; }

 protected:
  GOItem() = default;
  // The button of the frame of `key`, with an empty amount label; `selector`
  // is the item's tap handler.
  bool initWithKey(const std::string& key, Selector selector);

  // For updateEnabled: the rule's answer becomes the button's state unless a
  // use is under way.
  void applyEnablingRule(bool enabled);
  // The common start of a use: marks it and tells the delegate. False, and
  // nothing happens, while a use is already under way.
  bool beginUse();
  // The common end, once the item has its look back and takes touches again:
  // tells the delegate, charges one unit (unless the effect found nothing to
  // work on), applies the enabling rule.
  void endUse(bool charge = true);

 private:
  GOItemDelegate* delegate_ = nullptr;
  std::string key_;
  bool inUse_ = false;
};
