/*
 * Turns the progress of the whole sequence into a time and plays its parts along that time line. A
 * cursor, made of next_ and nextStarted_, marks the part in hand; update moves it forward and
 * startWithTarget puts it back to the first part. A part's callback may stop the sequence in the
 * middle of an update, so the target is checked again after such calls.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/CompositeParts.h"
#include "engine/scheduler/TimeTolerance.h"

namespace roost {

namespace {

float totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& parts) {
  // Summed in double, so that rounding does not build up over many short parts.
  double total = 0;
  for (const auto& part : parts) total += part->getDuration();
  return static_cast<float>(total);
}

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto parts = composite::collect(actions, "Sequence");
  if (parts.empty()) return nullptr;
  const float duration = totalDuration(parts);
  return finishCreate(new Sequence(std::move(parts), duration), true);
}

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)) {}

Sequence::Sequence(const Sequence& other)
    : ActionInterval(other), actions_(composite::copyAll(other.actions_)) {}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto part = actions_.rbegin(); part != actions_.rend(); ++part) {
    FiniteTimeAction* backwards = (*part)->reverse();
    if (!backwards) return nullptr;
    reversed.push_back(backwards);
  }
  return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  next_ = 0;
  nextStarted_ = false;
}

void Sequence::stop() {
  // Parts before next_ were stopped when they ended, and an unstarted part has nothing to stop.
  if (nextStarted_ && next_ < actions_.size()) actions_[next_]->stop();
  nextStarted_ = false;
  ActionInterval::stop();
}

void Sequence::update(float progress) {
  const double now = timeAt(progress);
  double begin = 0;
  // The start time of the part in hand is summed again from the parts already ended.
  for (size_t i = 0; i < next_; ++i) begin += actions_[i]->getDuration();
  while (next_ < actions_.size()) {
    Node* target = getTarget();
    if (!target) return;  // stopped by a part's callback
    FiniteTimeAction* part = actions_[next_].get();
    const double length = part->getDuration();
    // The first part starts with the sequence, so an easing that swings below 0 moves it.
    if (next_ > 0 && now < begin - kTimeTolerance) return;
    if (!nextStarted_) {
      // Set before the call, so that a stop during the part's start reaches this part too.
      nextStarted_ = true;
      part->startWithTarget(target);
    }
    // A part within the tolerance of zero length goes straight to its end, which also avoids
    // dividing by zero. With parts of 0.1 s and 0.3 s at 0.2 s, the first ends and the second gets
    // 0.1 / 0.3, about 0.33.
    if (length > kTimeTolerance && now < begin + length - kTimeTolerance) {
      part->update(static_cast<float>((now - begin) / length));
      return;
    }
    part->update(1);
    // In that case stop() has already stopped this part.
    if (!getTarget()) return;
    part->stop();
    nextStarted_ = false;
    ++next_;
    begin += length;
  }
}

}  // namespace roost
