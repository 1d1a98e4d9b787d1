#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace roost {

// Runs its parts together, all starting at once; it lasts as long as its longest
// part. A shorter part ends (update(1), then stop) when its own duration is
// reached, and is left alone after that.
class Spawn : public ActionInterval {
 public:
  // Null, with a log line, for an empty list or a null part.
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  Spawn* copy() const override { return new Spawn(*this); }
  // The reversed parts, together; null if a part has no reverse.
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float progress) override;

 private:
  Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);
  Spawn(const Spawn& other);

  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> ended_;
};

}  // namespace roost
