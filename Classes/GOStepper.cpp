/*
 * Shows a whole number that two buttons lower or raise by one within bounds. A tap goes from the
 * button's block to step, which checks the bounds, and on to setValue, which redraws the label and
 * tells the delegate.
 */
#include "GOStepper.h"

#include "ActionUtil.h"
#include "GOButton.h"
#include "GOStepperDelegate.h"
#include "StringUtil.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"

GOStepper* GOStepper::create() {
  auto* stepper = new GOStepper();
  return roost::finishCreate(stepper, stepper->init());
}

bool GOStepper::init() {
  label_ = roost::Label::create("", kFont, kFontSize);
  addChild(label_);
  // The label must exist by now, since setValue writes to it. value_ starts at 0, so 3 counts as a
  // change and gets drawn.
  setValue(kInitialValue);
  minusButton_ = makeButton(180, -kButtonOffset, -1);
  plusButton_ = makeButton(0, kButtonOffset, 1);
  if (!minusButton_ || !plusButton_) return false;
  roost::Menu* menu = roost::Menu::create({minusButton_, plusButton_});
  menu->setPosition(0, 0);
  addChild(menu);
  return true;
}

GOButton* GOStepper::makeButton(float rotation, float x, int step) {
  GOButton* button = GOButton::create(kButtonFrame, [this, step](GOButton* sender) {
    sender->runActiveBlock([this, sender, step] {
      // The step comes first, and only then does the button take touches again.
      this->step(step);
      sender->setIsTouchEnabled(true);
    });
  });
  if (!button) return nullptr;
  button->setRotation(rotation);
  button->setPosition(x, 0);
  // Each sways outwards first, away from the value.
  button->runAction(util::sway(kSwayDuration, {static_cast<float>(step) * kSwayDistance, 0}));
  return button;
}

void GOStepper::step(int step) {
  if (step < 0 && minValue_ < value_) setValue(value_ - 1);
  if (step > 0 && value_ < maxValue_) setValue(value_ + 1);
}

// Moves the bound only; the current value is not pulled inside it.
GOStepper* GOStepper::setMinValue(int value) {
  minValue_ = value;
  return this;
}

GOStepper* GOStepper::setMaxValue(int value) {
  maxValue_ = value;
  return this;
}

// Bounds are not checked here, only in step, so a caller must pass a value that fits.
void GOStepper::setValue(int value) {
  if (value == value_) return;
  value_ = value;
  label_->setString(util::stringWithFormat("%d", value));
  if (delegate_) delegate_->stepperDidChangeValue(this);
}
