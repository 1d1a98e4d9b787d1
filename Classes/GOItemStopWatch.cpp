/*
 * Stops the move clock for one countdown and shows it on a dial in place of the item's picture. A
 * tap pauses the clock and runs one sequence: the pulse, then a progress action that moves the
 * percentage from 1 to 0, then finish(), which resumes the clock and ends the use. Pausing the
 * item takes it out of the running state, so the sequence halts and later continues where it
 * stood.
 */
#include "GOItemStopWatch.h"

#include <algorithm>
#include <cmath>

#include "CallBlock.h"
#include "GOClock.h"
#include "LabelUtil.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintActions.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Label.h"

namespace {

constexpr int kDialZOrder = -1;
constexpr float kFullTurn = 360;
constexpr roost::Color3B kWhite{255, 255, 255};
constexpr int kTimeFontSize = 15;
// On the dial's face under its pivot: the items of the bar stand too close
// together for a line between them.
constexpr float kTimeBelowPivot = 10;
constexpr roost::Color3B kTimeColor{92, 50, 20};

}  // namespace

GOItemStopWatch* GOItemStopWatch::create(GOClock* clock) {
  auto* item = new GOItemStopWatch();
  return roost::finishCreate(item, item->init(clock));
}

bool GOItemStopWatch::init(GOClock* clock) {
  if (!initWithKey(kKey, [this](GOButton*) { itemCallback(); })) return false;
  setClock(clock);
  if (!initStopWatch()) return false;
  updateEnabled();
  return true;
}

GOItemStopWatch::~GOItemStopWatch() {
  setClock(nullptr);
}

roost::Sprite* GOItemStopWatch::dialSprite(const char* frame) {
  roost::Sprite* sprite = roost::Sprite::createWithSpriteFrameName(frame);
  if (!sprite) return nullptr;
  addChild(sprite, kDialZOrder);
  sprite->setAnchorPoint(kPivot);
  // Anchor and position use the same fraction of the size, so the picture keeps its lower left
  // corner at the item's origin while rotation turns about the pivot. A 100 by 100 frame has both
  // at (45, 43).
  sprite->setPosition(sprite->getContentSize().width * kPivot.x,
                      sprite->getContentSize().height * kPivot.y);
  sprite->setVisible(false);
  return sprite;
}

bool GOItemStopWatch::initStopWatch() {
  setBackground(dialSprite(kBackgroundFrame));
  setForeground(dialSprite(kForegroundFrame));
  // showDial() uses the two sprites and the label unchecked, so init fails when one of them could
  // not be made.
  return background_ && foreground_ && initTimeLabel();
}

bool GOItemStopWatch::initTimeLabel() {
  timeLabel_ = roost::Label::create("", util::languageFont(), kTimeFontSize);
  if (!timeLabel_) return false;
  addChild(timeLabel_);
  timeLabel_->setColor(kTimeColor);
  timeLabel_->setPosition(getContentSize().width * kPivot.x,
                          getContentSize().height * kPivot.y - kTimeBelowPivot);
  timeLabel_->setVisible(false);
  return true;
}

void GOItemStopWatch::showDial(bool on) {
  getNormalImage()->setVisible(!on);
  background_->setVisible(on);
  foreground_->setVisible(on);
  timeLabel_->setVisible(on);
}

void GOItemStopWatch::setClock(GOClock* clock) {
  roost::assignRetained(clock_, clock);
}

void GOItemStopWatch::setBackground(roost::Sprite* background) {
  background_ = background;
}

void GOItemStopWatch::setForeground(roost::Sprite* foreground) {
  foreground_ = foreground;
}

void GOItemStopWatch::setPercentage(float fraction) {
  if (foreground_) foreground_->setRotation(fraction * kFullTurn);
  if (timeLabel_) {
    // The small subtraction keeps float error from adding a second: 30.0005 shows 30, not 31. A
    // fraction of 0.99 gives 59.4 and shows 60, and 0 shows 0.
    const int seconds = static_cast<int>(std::ceil(fraction * kCountdown - 0.001f));
    timeLabel_->setString(std::to_string(std::max(seconds, 0)));
  }
}

float GOItemStopWatch::getPercentage() const {
  // The hand's rotation is the only store of the fraction, so anything else that rotates the hand
  // changes this answer.
  return foreground_ ? foreground_->getRotation() / kFullTurn : 0;
}

void GOItemStopWatch::updateEnabled() {
  // The countdown is part of the use, so applyEnablingRule leaves it alone too.
  applyEnablingRule(hasInventory());
}

void GOItemStopWatch::pause() {
  if (paused_) return;
  // Set before leaving, so that an onEnter() arriving from the scene is turned away until
  // resume().
  paused_ = true;
  onExit();
}

void GOItemStopWatch::resume() {
  if (!paused_) return;
  // Cleared first, because onEnter() returns at once while the flag is set.
  paused_ = false;
  // Outside a running scene the item enters with its scene instead.
  if (getParent() && getParent()->isRunning()) onEnter();
}

void GOItemStopWatch::onEnter() {
  if (paused_) return;
  GOItem::onEnter();
}

void GOItemStopWatch::itemCallback() {
  // A refused use must return before the clock and the dial are touched, as the use under way
  // still owns both.
  if (!beginUse()) return;
  if (clock_) clock_->pause();
  setIsTouchEnabled(false);
  setPercentage(1);
  showDial(true);
  // The tint lasts as long as the pulse, so the hand has its running colour when the countdown
  // starts.
  foreground_->runAction(roost::TintTo::create(getActiveDuration(), kRunningColor));
  runAction(roost::Sequence::create(
      {getActiveAction(), CallBlock::create([this] { running_ = true; }),
       roost::ProgressFromTo::create(kCountdown, 1, 0), CallBlock::create([this] { finish(); })}));
}

void GOItemStopWatch::finish() {
  running_ = false;
  foreground_->setColor(kWhite);
  showDial(false);
  setIsTouchEnabled(true);
  if (clock_) clock_->resume();
  // Comes last, since the delegate is told in here and should find the picture back, touches on
  // and the clock resumed.
  endUse();
}
