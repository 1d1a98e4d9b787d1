/*
 * Starts all parts on one target and gives each its own progress, worked out from the shared time.
 * The flags in ended_ follow the order of actions_ and keep an ended part from being updated or
 * stopped again. They are reset at each start and all set by stop().
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/CompositeParts.h"
#include "engine/scheduler/TimeTolerance.h"

namespace roost {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto parts = composite::collect(actions, "Spawn");
  if (parts.empty()) return nullptr;
  float longest = 0;
  for (const auto& part : parts) longest = std::max(longest, part->getDuration());
  return finishCreate(new Spawn(std::move(parts), longest), true);
}

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)) {}

// The flags are not copied; the copy has none until it is started.
Spawn::Spawn(const Spawn& other)
    : ActionInterval(other), actions_(composite::copyAll(other.actions_)) {}

Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (const auto& part : actions_) {
    FiniteTimeAction* backwards = part->reverse();
    if (!backwards) return nullptr;
    reversed.push_back(backwards);
  }
  return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Set up before the parts start, since stop() relies on the flags if a part's start leads to it.
  ended_.assign(actions_.size(), false);
  for (const auto& part : actions_) part->startWithTarget(target);
}

void Spawn::stop() {
  // The second bound covers a stop before the first start, when there are no flags yet.
  for (size_t i = 0; i < actions_.size() && i < ended_.size(); ++i) {
    if (!ended_[i]) actions_[i]->stop();
  }
  ended_.assign(actions_.size(), true);
  ActionInterval::stop();
}

void Spawn::update(float progress) {
  const double now = timeAt(progress);
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (!getTarget()) return;  // stopped by a part's callback
    if (ended_[i]) continue;
    FiniteTimeAction* part = actions_[i].get();
    const double length = part->getDuration();
    // At 0.5 s a part of 1 s gets progress 0.5, while a part of 0.25 s gets its final update and
    // is stopped.
    if (length > kTimeTolerance && now < length - kTimeTolerance) {
      part->update(static_cast<float>(now / length));
      continue;
    }
    part->update(1);
    // stop() has then stopped this part and flagged it as ended.
    if (!getTarget()) return;
    part->stop();
    ended_[i] = true;
  }
}

}  // namespace roost
