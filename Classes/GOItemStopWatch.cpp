/*
 * Holds the move clock for one use while a dial counts that use down. A press pauses the clock and
 * swaps the button's image for the dial; one action sequence then plays the pulse, sets running_,
 * turns the hand through setPercentage() and ends in finish(), which undoes these changes before
 * endUse(). pause() and resume() take the item out of the running state and back, which halts that
 * sequence where it stands.
 */
#include "GOItemStopWatch.h"

#include "CallBlock.h"
#include "GOClock.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintActions.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int kDialZOrder = -1;
constexpr float kFullTurn = 360;
constexpr roost::Color3B kWhite{255, 255, 255};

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
  // Anchor and position use the same fraction, so the picture keeps its corner at the item's
  // origin and still turns about the pivot. A dial 100 wide is anchored 45 into its width and
  // placed at x = 45.
  sprite->setAnchorPoint(kPivot);
  sprite->setPosition(sprite->getContentSize().width * kPivot.x,
                      sprite->getContentSize().height * kPivot.y);
  sprite->setVisible(false);
  return sprite;
}

bool GOItemStopWatch::initStopWatch() {
  setBackground(dialSprite(kBackgroundFrame));
  setForeground(dialSprite(kForegroundFrame));
  // Both frames must load, because itemCallback() and finish() use the sprites without a null
  // test.
  return background_ && foreground_;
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
  // With 15 of the 60 seconds left the fraction is 0.25 and the hand stands at 90 degrees.
  if (foreground_) foreground_->setRotation(fraction * kFullTurn);
}

float GOItemStopWatch::getPercentage() const {
  return foreground_ ? foreground_->getRotation() / kFullTurn : 0;
}

void GOItemStopWatch::updateEnabled() {
  // The countdown is part of the use, so applyEnablingRule leaves it alone too.
  applyEnablingRule(hasInventory());
}

void GOItemStopWatch::pause() {
  if (paused_) return;
  paused_ = true;
  onExit();
}

void GOItemStopWatch::resume() {
  if (!paused_) return;
  // Cleared before onEnter(), which returns at once while the flag is set.
  paused_ = false;
  // Outside a running scene the item enters with its scene instead.
  if (getParent() && getParent()->isRunning()) onEnter();
}

void GOItemStopWatch::onEnter() {
  if (paused_) return;
  GOItem::onEnter();
}

void GOItemStopWatch::itemCallback() {
  if (!beginUse()) return;
  if (clock_) clock_->pause();
  setIsTouchEnabled(false);
  getNormalImage()->setVisible(false);
  background_->setVisible(true);
  foreground_->setVisible(true);
  foreground_->runAction(roost::TintTo::create(getActiveDuration(), kRunningColor));
  // The countdown follows the pulse in the sequence, so the pulse takes nothing from the 60
  // seconds; the clock is already paused and stands still for both.
  runAction(roost::Sequence::create(
      {getActiveAction(), CallBlock::create([this] { running_ = true; }),
       roost::ProgressFromTo::create(kCountdown, 1, 0), CallBlock::create([this] { finish(); })}));
}

void GOItemStopWatch::finish() {
  running_ = false;
  // The hand is used again, and the next tint has to start from white.
  foreground_->setColor(kWhite);
  foreground_->setVisible(false);
  background_->setVisible(false);
  getNormalImage()->setVisible(true);
  setIsTouchEnabled(true);
  if (clock_) clock_->resume();
  endUse();
}
