/*
 * Rolls a label's text from one number to another. setValue stores the target and starts an action
 * that feeds shares to setPercentage, which mixes the two ends and passes the result to updateUI
 * for formatting. When the roll ends, its target becomes the start of the next.
 */
#include "GORollingNumber.h"

#include <utility>

#include "CallBlock.h"
#include "StringUtil.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"

GORollingNumber* GORollingNumber::create(int value, const std::string& format,
                                         const std::string& fontFile, float fontSize) {
  auto* number = new GORollingNumber();
  return roost::finishCreate(number, number->init(value, format, fontFile, fontSize));
}

GORollingNumber* GORollingNumber::create(float value, Formatter formatter,
                                         const std::string& fontFile, float fontSize) {
  auto* number = new GORollingNumber();
  // Must be set before init, which already writes the first text and gets an empty format on this
  // path.
  number->formatter_ = std::move(formatter);
  return roost::finishCreate(number, number->init(value, "", fontFile, fontSize));
}

bool GORollingNumber::init(float value, const std::string& format, const std::string& fontFile,
                           float fontSize) {
  if (!roost::Label::init("", fontFile, static_cast<int>(fontSize), {}, roost::TextAlignment::Left,
                          roost::VerticalTextAlignment::Top)) {
    return false;
  }
  format_ = format;
  fromValue_ = toValue_ = value;
  updateUI(fromValue_);
  return true;
}

void GORollingNumber::updateUI(float value) {
  setString(formatter_ ? formatter_(value)
                       : util::stringWithFormat(format_.c_str(), static_cast<double>(value)));
}

void GORollingNumber::setValue(float value, float duration) {
  toValue_ = value;
  // fromValue_ catches up only after the last share: were the two ends equal sooner, setPercentage
  // would return without changing the text.
  runAction(roost::Sequence::create({roost::ProgressFromTo::create(duration, 0, 1),
                                     CallBlock::create([this] { fromValue_ = toValue_; })}));
}

void GORollingNumber::setPercentage(float share) {
  share_ = share;
  if (toValue_ == fromValue_) return;
  // From 100 to 300, a share of 0.25 shows 100 + 200 * 0.25 = 150.
  updateUI(fromValue_ + (toValue_ - fromValue_) * share);
}
