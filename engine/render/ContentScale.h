#pragma once

namespace roost {

// Pixels of a picture per design point. Pictures are made for the design
// resolution, so it is 1 on every host; code that the game's rules phrase in
// terms of it (trail widths, copied texture rectangles) multiplies by it all the same.
constexpr float contentScaleFactor() {
  return 1.0f;
}

}  // namespace roost
