#pragma once

namespace roost {

// The phases of a touch, in the order a finger goes through them; a touch ends
// with either Ended or Cancelled.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

inline bool isFinalPhase(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

}  // namespace roost
