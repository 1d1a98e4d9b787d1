#pragma once

#include <string>

#include "GOButton.h"
#include "engine/base/RefPtr.h"

// A button with a label (a text label or a sprite) centred on its picture. The
// label greys out while the button is disabled and takes its own colour back
// when the button is enabled again.
class GOButtonWithLabel : public GOButton {
 public:
  // As GOButton, with `label` (a node with a colour) installed by setLabel.
  static GOButtonWithLabel* create(roost::Node* node, roost::Node* label, Selector selector);
  static GOButtonWithLabel* create(const std::string& frameName, roost::Node* label,
                                   Selector selector);

  using GOButton::setPosition;
  // Moves the button, then repositions the label.
  void setPosition(roost::Vec2 position) override;
  // On a change of state only: disabling keeps the label's colour in
  // colorBackup and shows disabledColor; enabling restores colorBackup.
  void setEnabled(bool enabled) override;

  // The label's colour to restore on enabling; starts white.
  virtual roost::Color3B getColorBackup() const { return colorBackup_; }
  virtual GOButtonWithLabel* setColorBackup(roost::Color3B color);
  // The label's colour while disabled; starts (126, 126, 126).
  virtual roost::Color3B getDisabledColor() const { return disabledColor_; }
  virtual GOButtonWithLabel* setDisabledColor(roost::Color3B color);
  // Puts the label at the centre of the normal image.
  virtual void repositionLabel();

  roost::Node* getLabel() const { return label_.get(); }
  // Replaces the label (the old one is removed and cleaned up); the same node
  // again changes nothing.
  void setLabel(roost::Node* label);
  // For a text label only (another kind is logged and left alone).
  void setLabelString(const std::string& text);

 protected:
  GOButtonWithLabel() = default;
  bool init(roost::Node* node, roost::Node* label, Selector selector);
  bool init(const std::string& frameName, roost::Node* label, Selector selector);

 private:
  bool finishInit(roost::Node* label);

  roost::RefPtr<roost::Node> label_;
  roost::Color3B colorBackup_{255, 255, 255};
  roost::Color3B disabledColor_{126, 126, 126};
};
