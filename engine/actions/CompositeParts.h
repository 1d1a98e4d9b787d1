#pragma once

#include <vector>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace roost {

// Helpers of the actions that hold other actions.
namespace composite {

// Retains the parts; empty (with a log line naming `owner`) when the list is
// empty or holds a null.
std::vector<RefPtr<FiniteTimeAction>> collect(const std::vector<FiniteTimeAction*>& actions,
                                              const char* owner);

// Takes over a new action of count 1 (a copy or a reverse made with `new`).
template <class T>
RefPtr<T> adopt(T* created) {
  RefPtr<T> held(created);
  if (created) created->release();
  return held;
}

// Independent copies of the parts.
std::vector<RefPtr<FiniteTimeAction>> copyAll(const std::vector<RefPtr<FiniteTimeAction>>& parts);

}  // namespace composite
}  // namespace roost
