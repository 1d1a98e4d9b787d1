#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Geometry.h"

namespace roost {

// Moves the target's position by a fixed offset. Moves made meanwhile by others
// (another move in a spawn, game code) are kept: this one adds its offset on top.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, Vec2 delta);
  MoveBy* copy() const override { return new MoveBy(*this); }
  MoveBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
  MoveBy(const MoveBy&) = default;
  void setDelta(Vec2 delta) { delta_ = delta; }
  Vec2 delta() const { return delta_; }
  Vec2 start() const { return start_; }

 private:
  Vec2 delta_;
  Vec2 start_;
  // Where this move last put the target.
  Vec2 placed_;
};

// Moves the target to a fixed position, from wherever it is when started, and
// ends there whatever else moved it meanwhile.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, Vec2 position);
  MoveTo* copy() const override { return new MoveTo(*this); }
  MoveBy* reverse() const override { return noReverse<MoveBy>("MoveTo"); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 private:
  MoveTo(float duration, Vec2 position) : MoveBy(duration, Vec2()), end_(position) {}
  MoveTo(const MoveTo&) = default;
  Vec2 end_;
};

}  // namespace roost
