/*
 * Shows a short-lived banner over a delegate node and removes it again without input.
 * setDelegate() starts everything: it stores the node, pauses it, places the banner above it and
 * runs one sequence whose last step takes the banner out and resumes the node. The panel gets a
 * random colour, and the text colour follows from it by contrast.
 */
#include "GOCredits.h"

#include <algorithm>
#include <cmath>

#include "ActionUtil.h"
#include "CallBlock.h"
#include "Color.h"
#include "RoundedRectangle.h"
#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/widgets/Label.h"

namespace {

constexpr uint8_t kPanelOpacity = 240;
constexpr roost::Size kPanelSize{200, 38};
constexpr roost::Color3B kLightText{255, 255, 255};
constexpr roost::Color3B kDarkText{40, 24, 8};

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double luminanceOf(roost::Color3B color) {
  const auto linear = [](uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrastBetween(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace

GOCredits* GOCredits::create() {
  auto* banner = new GOCredits();
  return roost::finishCreate(banner, banner->init());
}

bool GOCredits::init() {
  setPosition(116, 276);
  const roost::Color3B color = COLOR3B_RANDOM();
  panel_ = RoundedRectangle::create(color, kPanelOpacity);
  label_ = roost::Label::create(kText, kFont, kFontSize);
  // setPanelColor() uses both children without a check, so a banner missing either one must fail
  // here.
  if (!panel_ || !label_) return false;
  panel_->setPreferredSize(kPanelSize);
  addChild(panel_);
  addChild(label_);
  setPanelColor(color);
  return true;
}

roost::Color3B GOCredits::textColorOn(roost::Color3B color) {
  const double panel = luminanceOf(color);
  // On a white panel white text scores 1.05 / 1.05 = 1 and loses to the dark brown; on a black one
  // it scores 1.05 / 0.05 = 21 and wins. A tie goes to white.
  return contrastBetween(panel, luminanceOf(kLightText)) >=
                 contrastBetween(panel, luminanceOf(kDarkText))
             ? kLightText
             : kDarkText;
}

void GOCredits::setPanelColor(roost::Color3B color) {
  panel_->setColor(color);
  label_->setColor(textColorOn(color));
}

void GOCredits::setDelegate(roost::Node* delegate) {
  delegate_.set(delegate, kSource);
  pauseDelegate();
}

void GOCredits::pauseDelegate() {
  delegate_.pause();
  delegate_.addAbove(this, 1);
  setVisible(false);
  runAction(roost::Sequence::create(
      {roost::EaseBackOut::create(util::moveIn(this, kSlideDuration, MOVE_RIGHT)),
       roost::DelayTime::create(kStayDuration), util::fadeOut(this, kFadeDuration),
       CallBlock::create([this] { resumeDelegate(); })}));
}

void GOCredits::resumeDelegate() {
  // Removal can drop the last reference to the banner, yet delegate_ is a member still needed on
  // the line after it.
  const roost::RefPtr<GOCredits> self(this);
  removeFromParentAndCleanup(true);
  delegate_.resume();
}
