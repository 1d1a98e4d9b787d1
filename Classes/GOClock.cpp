#include "GOClock.h"

#include "Clock.h"
#include "GOClockDelegate.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"

namespace {

constexpr const char* kTickKey = "GOClock.tick";
const roost::Vec2 kLabelOffset(0.5f, -0.5f);
const roost::Color3B kLabelColor{92, 58, 30};
constexpr float kFullRing = 100;

}  // namespace

GOClock* GOClock::create(float duration) {
  auto* clock = new GOClock();
  return roost::finishCreate(clock, clock->init(duration));
}

roost::Sprite* GOClock::frameSprite(const char* frame) {
  if (roost::SpriteFrameCache::current().hasSpriteFrame(frame)) {
    return roost::Sprite::createWithSpriteFrameName(frame);
  }
  // Without its pictures the clock still keeps time; it only shows less.
  roost::logWarning("GOClock: no frame %s in %s", frame, kSheet);
  return roost::Sprite::create();
}

bool GOClock::init(float duration) {
  scheduler_ = &roost::Scheduler::current();
  roost::SpriteFrameCache::current().addSpriteFramesWithFile(kSheet);

  addChild(frameSprite(kBackgroundFrame));
  roost::ProgressTimer* circle = roost::ProgressTimer::create(frameSprite(kRingFrame));
  if (!circle) return false;
  circle->setReverseDirection(true);
  circle->setPercentage(kFullRing);
  setCircle(circle);
  addChild(circle);
  roost::Label* label = roost::Label::create("0", kFontFile, kFontSize);
  if (!label) return false;
  label->setPosition(kLabelOffset);
  // The dial's face is light; white seconds would barely show on it.
  label->setColor(kLabelColor);
  setLabel(label);
  addChild(label);
  setImage(frameSprite(kInfinityFrame));
  addChild(image_);

  setClock(Clock::create(duration));
  setInfinity(false, true);
  return true;
}

GOClock::~GOClock() {
  if (scheduler_) scheduler_->unscheduleAllForTarget(this);
  roost::assignRetained(clock_, static_cast<Clock*>(nullptr));
  roost::assignRetained(circle_, static_cast<roost::ProgressTimer*>(nullptr));
  roost::assignRetained(label_, static_cast<roost::Label*>(nullptr));
  roost::assignRetained(image_, static_cast<roost::Sprite*>(nullptr));
}

void GOClock::setCircle(roost::ProgressTimer* circle) {
  roost::assignRetained(circle_, circle);
}

void GOClock::setLabel(roost::Label* label) {
  roost::assignRetained(label_, label);
}

void GOClock::setImage(roost::Sprite* image) {
  roost::assignRetained(image_, image);
}

GOClock* GOClock::setCanRemind(bool canRemind) {
  canRemind_ = canRemind;
  return this;
}

GOClock* GOClock::setPaused(bool paused) {
  paused_ = paused;
  return this;
}

void GOClock::pause() {
  if (paused_) return;
  paused_ = true;
  onExit();
  if (delegate_) delegate_->clockDidPause(this);
}

void GOClock::resume() {
  if (!paused_) return;
  paused_ = false;
  // Entering a clock outside a running scene would set it ticking off screen;
  // it enters with its scene instead.
  if (getParent() && getParent()->isRunning()) onEnter();
  if (delegate_) delegate_->clockDidResume(this);
}

void GOClock::onEnter() {
  if (paused_) return;
  roost::Node::onEnter();
}

void GOClock::update(float dt) {
  if (!clock_) return;
  // The delegate may let go of the clock from any of its callbacks.
  const roost::RefPtr<GOClock> keep(this);
  clock_->setElapse(clock_->getElapse() + dt);
  if (clock_->getElapse() >= clock_->getDuration()) {
    clock_->setElapse(clock_->getDuration());
    if (delegate_) delegate_->clockDidTimeUp(this);
    pause();
  } else if (canRemind_ && isRemindTime()) {
    if (delegate_) delegate_->clockDidRemind(this);
    canRemind_ = false;
  }
  updateUI();
}

void GOClock::setClock(Clock* clock) {
  if (!clock) {
    roost::logWarning("GOClock: setClock of a null clock is ignored");
    return;
  }
  roost::assignRetained(clock_, clock);
  canRemind_ = true;
  update(0);
}

void GOClock::setInfinity(bool on, bool force) {
  if (!force && on == infinity_) return;
  infinity_ = on;
  update(0);
  if (infinity_) {
    scheduler_->unschedule(this, kTickKey);
  } else {
    startTickInterval();
  }
}

void GOClock::startTickInterval() {
  // A clock that is not running yet starts ticking when it enters; a paused
  // one keeps the scheduler's pause mark, which wins over this flag.
  scheduler_->schedule(
      this, kTickKey, [this](float elapsed) { update(elapsed); }, kTickInterval, !isRunning());
}

void GOClock::reset() {
  if (!clock_) return;
  clock_->setElapse(0);
  if (delegate_) delegate_->clockDidReset(this);
  canRemind_ = true;
  // The tick's old phase would count a whole second for the part of one that
  // was left when the move ended.
  if (!infinity_) startTickInterval();
  update(0);
}

bool GOClock::isRemindTime() const {
  if (!delegate_ || !clock_) return false;
  const float left = clock_->getDuration() - clock_->getElapse();
  return left > 0 && left < delegate_->remindTime();
}

void GOClock::updateUI() {
  if (!clock_ || !circle_ || !label_ || !image_) return;
  circle_->stopAllActions();
  if (infinity_) {
    label_->setVisible(false);
    image_->setVisible(true);
    circle_->setPercentage(kFullRing);
    return;
  }
  label_->setVisible(true);
  image_->setVisible(false);
  const float duration = clock_->getDuration();
  const float remaining = duration - clock_->getElapse();
  const float percentage = duration > 0 ? remaining / duration * kFullRing : 0;
  circle_->setPercentage(percentage);
  circle_->runAction(roost::ProgressFromTo::create(remaining, percentage, 0));
  label_->setString(roost::formatString("%.0f", static_cast<double>(remaining)));
}
