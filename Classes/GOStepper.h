#pragma once

#include "engine/node/Node.h"

class GOButton;
class GOStepperDelegate;

namespace roost {
class Label;
}

// An amount with a minus button on its left and a plus button on its right,
// both swaying gently so they read as buttons. A step beyond the bounds is
// refused; the delegate hears of every change of the value.
class GOStepper : public roost::Node {
 public:
  static constexpr const char* kButtonFrame = "button-triangle.png";
  static constexpr const char* kFont = "Fonts/Unkempt.ttf";
  static constexpr int kFontSize = 24;
  // The buttons' distance from the value, and their sway.
  static constexpr float kButtonOffset = 31.2f;
  static constexpr float kSwayDistance = 4;
  static constexpr float kSwayDuration = 1;
  static constexpr int kInitialValue = 3;

  // Value 3 within 1 to 5, no delegate. Null when the button frame is not
  // in the sprite-frame cache.
  static GOStepper* create();

  virtual GOButton* getMinusButton() const { return minusButton_; }
  virtual GOButton* getPlusButton() const { return plusButton_; }
  virtual int getValue() const { return value_; }
  virtual int getMinValue() const { return minValue_; }
  virtual GOStepper* setMinValue(int value);
  virtual int getMaxValue() const { return maxValue_; }
  virtual GOStepper* setMaxValue(int value);
  virtual GOStepperDelegate* getDelegate() const { return delegate_; }
  // Not retained.
  virtual void setDelegate(GOStepperDelegate* delegate) { delegate_ = delegate; }

  // Shows the value and tells the delegate; the same value again does nothing.
  void setValue(int value);
  roost::Label* getLabel() const { return label_; }

 protected:
  GOStepper() = default;
  bool init();

 private:
  GOButton* makeButton(float rotation, float x, int step);
  void step(int step);

  int value_ = 0;
  int minValue_ = 1;
  int maxValue_ = 5;
  GOStepperDelegate* delegate_ = nullptr;
  // Children, kept by the tree.
  roost::Label* label_ = nullptr;
  GOButton* minusButton_ = nullptr;
  GOButton* plusButton_ = nullptr;
};
