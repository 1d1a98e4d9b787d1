/*
 * Builds the lists of child actions that a composite holds, from parts given by a caller or as
 * copies of held ones.
 */
#include "engine/actions/CompositeParts.h"

#include "engine/base/Log.h"

namespace roost::composite {

std::vector<RefPtr<FiniteTimeAction>> collect(const std::vector<FiniteTimeAction*>& actions,
                                              const char* owner) {
  std::vector<RefPtr<FiniteTimeAction>> parts;
  for (FiniteTimeAction* action : actions) {
    if (!action) {
      logWarning("%s: null part", owner);
      // One null voids the whole list; the parts already collected are released with the vector.
      return {};
    }
    parts.emplace_back(action);
  }
  if (parts.empty()) logWarning("%s: no parts", owner);
  return parts;
}

std::vector<RefPtr<FiniteTimeAction>> copyAll(const std::vector<RefPtr<FiniteTimeAction>>& parts) {
  std::vector<RefPtr<FiniteTimeAction>> copies;
  copies.reserve(parts.size());
  // `copy` returns a count of 1, and `adopt` leaves that single reference to the list.
  for (const auto& part : parts) copies.push_back(adopt(part->copy()));
  return copies;
}

}  // namespace roost::composite
