#pragma once

namespace roost {

// A node with a percentage that progress actions drive (a radial timer, a dial).
// The values are whatever the node makes of them; progress actions only pass them
// through, so a node may take fractions of 1 as well as percentages of 100.
class PercentageTarget {
 public:
  virtual ~PercentageTarget() = default;
  virtual float getPercentage() const = 0;
  virtual void setPercentage(float percentage) = 0;
};

}  // namespace roost
