#pragma once

#include "engine/base/Object.h"
#include "engine/input/TouchPhase.h"
#include "engine/math/Geometry.h"

namespace roost {

// One finger on the screen, from the moment it lands until it lifts. Positions
// are in design space (origin lower left, y up). The same object travels through
// every phase of its gesture, so handlers may compare touches by identity.
class Touch : public Object {
 public:
  static Touch* create();
  static Touch* create(int id, Vec2 location);

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  // Where the finger was at the update before the last one.
  Vec2 getPreviousLocation() const { return previousLocation_; }
  // Where the finger landed.
  Vec2 getStartLocation() const { return startLocation_; }
  // Travel since the previous update.
  Vec2 getDelta() const { return location_ - previousLocation_; }

  // The first update fixes the start; later ones keep the old location as the
  // previous one.
  void setTouchInfo(int id, float x, float y);

 protected:
  Touch() = default;

 private:
  int id_ = 0;
  bool placed_ = false;
  Vec2 location_;
  Vec2 previousLocation_;
  Vec2 startLocation_;
};

}  // namespace roost
