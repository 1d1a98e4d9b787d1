/*
 * Plays an inner action several times inside one interval as long as all the rounds together.
 * `update` turns the overall progress into time, finishes each round that has passed and gives the
 * current one its own progress. The round count and the started flag carry the place from one
 * update to the next.
 */
#include "engine/actions/Repeat.h"

#include "engine/actions/CompositeParts.h"
#include "engine/base/Log.h"
#include "engine/scheduler/TimeTolerance.h"

namespace roost {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) {
    logWarning("Repeat: null action");
    return nullptr;
  }
  return finishCreate(new Repeat(action, times), true);
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(static_cast<float>(static_cast<double>(action->getDuration()) * times)),
      inner_(action),
      times_(times) {}

Repeat::Repeat(const Repeat& other)
    : ActionInterval(other), inner_(composite::adopt(other.inner_->copy())), times_(other.times_) {}

Repeat* Repeat::reverse() const {
  FiniteTimeAction* backwards = inner_->reverse();
  return backwards ? create(backwards, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  innerStarted_ = false;
}

void Repeat::stop() {
  if (innerStarted_) inner_->stop();
  innerStarted_ = false;
  ActionInterval::stop();
}

void Repeat::update(float progress) {
  const double now = timeAt(progress);
  const double length = inner_->getDuration();
  while (completed_ < times_) {
    Node* target = getTarget();
    if (!target) return;  // stopped by the action's callback
    if (!innerStarted_) {
      innerStarted_ = true;
      inner_->startWithTarget(target);
    }
    const double begin = completed_ * length;
    // With rounds of 2 s and `now` at 5 s, two rounds are finished first and the third gets (5 -
    // 4) / 2 = 0.5. Rounds no longer than the tolerance all complete in one update, without a
    // division.
    if (length > kTimeTolerance && now < begin + length - kTimeTolerance) {
      inner_->update(static_cast<float>((now - begin) / length));
      return;
    }
    inner_->update(1);
    // If the callback stopped this action, `stop` has already stopped the inner one.
    if (!getTarget()) return;
    inner_->stop();
    innerStarted_ = false;
    ++completed_;
  }
}

}  // namespace roost
