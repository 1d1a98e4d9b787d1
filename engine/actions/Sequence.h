#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace roost {

// Runs its parts one after the other; it lasts the sum of their durations.
//
// Each part is started when the sequence's time reaches the part's start, gets
// `update(1)` and is stopped when the time reaches its end, within the time
// tolerance: a sequence of 0.1 s and 0.3 s switches at 0.1 s and ends at 0.4 s,
// and an instant part runs at the moment the parts before it end. All parts that
// a long frame passes over run to their end in order in that frame. The sequence
// moves forward only: when an easing takes its progress back, parts that have
// ended are not replayed.
class Sequence : public ActionInterval {
 public:
  // Null, with a log line, for an empty list or a null part. The parts are
  // retained; a part must not be in two running actions at once.
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  Sequence* copy() const override { return new Sequence(*this); }
  // The reversed parts in reverse order; null if a part has no reverse.
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);
  Sequence(const Sequence& other);

  std::vector<RefPtr<FiniteTimeAction>> actions_;
  // The first part that has not ended, and whether it has been started.
  size_t next_ = 0;
  bool nextStarted_ = false;
};

}  // namespace roost
