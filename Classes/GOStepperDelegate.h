#pragma once

class GOStepper;

// Told each time a stepper's value changes.
class GOStepperDelegate {
 public:
  virtual ~GOStepperDelegate() = default;
  virtual void stepperDidChangeValue(GOStepper* stepper) = 0;
};
