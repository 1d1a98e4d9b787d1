#pragma once

#include <functional>
#include <string>

#include "engine/actions/PercentageTarget.h"
#include "engine/widgets/Label.h"

// A label that counts from the number it shows to a new one over a time: a
// progress action drives a share from 0 to 1 and the text follows it.
class GORollingNumber : public roost::Label, public roost::PercentageTarget {
 public:
  // Shows `value` with `format` (printf style, for one floating-point value).
  static GORollingNumber* create(int value, const std::string& format, const std::string& fontFile,
                                 float fontSize);

  // Turns the number shown into its text, in place of the printf format.
  using Formatter = std::function<std::string(float)>;
  // Shows `value` through `formatter`.
  static GORollingNumber* create(float value, Formatter formatter, const std::string& fontFile,
                                 float fontSize);

  // The text becomes `value` through the formatter, or `format` applied to it.
  void updateUI(float value);
  // Counts from the number shown at the start to `value` in `duration` seconds.
  void setValue(float value, float duration);

  // The share of the way from the start to the target; nothing while the two are equal.
  void setPercentage(float share) override;
  float getPercentage() const override { return share_; }

  float getFromValue() const { return fromValue_; }
  float getToValue() const { return toValue_; }
  const std::string& getFormat() const { return format_; }

 protected:
  GORollingNumber() = default;
  bool init(float value, const std::string& format, const std::string& fontFile, float fontSize);

 private:
  float fromValue_ = 0;
  float toValue_ = 0;
  std::string format_;
  Formatter formatter_;
  float share_ = 0;
};
