/*
 * A banner that runs itself: being given a delegate pauses that node, puts the banner above it and
 * starts one action sequence, whose last step removes the banner and resumes the node.
 */
#include "GOCredits.h"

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

}  // namespace

GOCredits* GOCredits::create() {
  auto* banner = new GOCredits();
  return roost::finishCreate(banner, banner->init());
}

bool GOCredits::init() {
  setPosition(116, 276);
  RoundedRectangle* panel = RoundedRectangle::create(COLOR3B_RANDOM(), kPanelOpacity);
  roost::Label* label = roost::Label::create(kText, kFont, kFontSize);
  if (!panel || !label) return false;
  panel->setPreferredSize(kPanelSize);
  addChild(panel);
  addChild(label);
  return true;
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
  // Removal can drop the last hold on the banner, while `delegate_` is its member and still needed
  // for the resume; `self` keeps both alive to the end of the method.
  const roost::RefPtr<GOCredits> self(this);
  removeFromParentAndCleanup(true);
  delegate_.resume();
}
