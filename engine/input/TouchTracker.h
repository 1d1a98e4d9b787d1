#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Set.h"
#include "engine/input/Touch.h"

namespace roost {

// A finger as the platform reports it: its id and where it is in design space.
struct TouchPoint {
  int id = 0;
  Vec2 location;
};

// Keeps one `Touch` per finger that is down, by the platform's id, so that every
// phase of a gesture hands out the same object.
class TouchTracker {
 public:
  // The touches the points refer to, brought up to date: a new touch for each
  // point of a Began batch whose id is free, the known touch moved to the point
  // for the other phases. Points with unknown ids are left out.
  RefPtr<Set> update(TouchPhase phase, const std::vector<TouchPoint>& points);
  // The touches that are down under the ids of the points.
  RefPtr<Set> touchesWithIds(const std::vector<TouchPoint>& points) const;
  void forget(const Set& touches);
  void clear() { active_.clear(); }

  Touch* touchWithId(int id) const;
  size_t activeCount() const { return active_.size(); }

 private:
  std::map<int, RefPtr<Touch>> active_;
};

}  // namespace roost
