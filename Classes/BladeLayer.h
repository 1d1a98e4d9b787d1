#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "Blade.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace roost {
class Set;
class Touch;
}  // namespace roost

// A transparent layer that gives every finger on it a trail of its own. It
// hears all touches at once (multi-touch, priority 0) and takes no part in the
// game: it claims nothing and swallows nothing, so the play layer sees the
// same touches.
//
// A trail starts where its touch begins, follows its moves, and after the
// touch ends (or is cancelled, or the layer stops hearing touches) drains away
// and removes itself.
class BladeLayer : public roost::Layer {
 public:
  static constexpr const char* kTrailTexture = "Images/streak.png";
  static constexpr float kTrailStroke = 4;
  static constexpr int kTrailPointLimit = 50;
  static constexpr uint8_t kTrailOpacity = 100;
  static constexpr float kTrailDrainInterval = 0.025f;

  // Touch input on.
  static BladeLayer* create();

  void touchesBegan(roost::Set* touches) override;
  void touchesMoved(roost::Set* touches) override;
  void touchesEnded(roost::Set* touches) override;
  // A cancelled touch's trail drains away as an ended one's does.
  void touchesCancelled(roost::Set* touches) override;
  // Touch input off (a pause, the end of a round): the fingers still down will
  // not be heard again, so their trails drain away as cancelled ones do.
  void touchInputDidStop() override;

  // The trail of a touch that is still down, or null.
  Blade* bladeForTouch(const roost::Touch* touch) const;
  size_t getActiveTrailCount() const { return blades_.size(); }

 protected:
  BladeLayer() = default;
  bool init();

 private:
  void endTrails(roost::Set* touches);
  void endTrail(const roost::Touch* touch);

  struct Trail {
    // Held so that the touch's address cannot come back as another touch's
    // while the trail is in the map.
    roost::RefPtr<roost::Touch> touch;
    roost::RefPtr<Blade> blade;
  };
  std::map<const roost::Touch*, Trail> blades_;
};
