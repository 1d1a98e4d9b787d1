#pragma once

#include "GroupOpacity.h"
#include "PausableDelegate.h"
#include "engine/node/Node.h"

namespace roost {
class Label;
}
class RoundedRectangle;

// The author's banner that the menu's eggs open: it slides in from the left,
// stays for half a second, fades out and closes by itself, 0.9 s in all. It
// takes no input; its delegate (the menu) is paused meanwhile.
class GOCredits : public roost::Node, public GroupOpacity {
 public:
  static constexpr const char* kSource = "Classes/GOCredits";
  static constexpr const char* kText = "A Game by Morrow";
  static constexpr const char* kFont = "Fonts/Unkempt.ttf";
  static constexpr int kFontSize = 20;
  static constexpr float kSlideDuration = 0.3f;
  static constexpr float kStayDuration = 0.5f;
  static constexpr float kFadeDuration = 0.1f;

  static GOCredits* create();

  // The panel in `color`, the text in whichever of white and a dark brown
  // stands out more from it (as drawn over the menu, at least 4 : 1 on every
  // plain bird colour; white alone gave 2.3 : 1 on green).
  void setPanelColor(roost::Color3B color);
  // The text's colour on a panel of `color`.
  static roost::Color3B textColorOn(roost::Color3B color);
  RoundedRectangle* getPanel() const { return panel_; }
  roost::Label* getLabel() const { return label_; }

  virtual roost::Node* getDelegate() const { return delegate_.node(); }
  // A node that is not Pausable is reported and kept. Pauses it and shows the banner.
  void setDelegate(roost::Node* delegate);
  // The delegate paused, the banner above it and on its way.
  void pauseDelegate();
  // The banner removed (with clean-up); the delegate resumed.
  void resumeDelegate();

 protected:
  GOCredits() = default;
  bool init();

 private:
  PausableDelegate delegate_;
  RoundedRectangle* panel_ = nullptr;  // a child
  roost::Label* label_ = nullptr;      // a child
};
