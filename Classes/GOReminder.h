#pragma once

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

class GOBoard;
class MaskLayer;

// The warning that a move's time is nearly up: the screen around the board
// pulses in a colour once a second, with a tick sound, while the board stays
// clear. The hole over the board is cut once, when the reminder is made, so the
// board must already stand where it stays. Meant to sit at the world origin,
// like the mask it holds.
class GOReminder : public roost::Node {
 public:
  static constexpr const char* kTickEffect = "ONE_SECOND";
  static constexpr float kFadeInDuration = 0.7f;
  static constexpr float kFadeOutDuration = 0.3f;
  static constexpr float kSoundDelay = 0.1f;

  // `color`'s alpha is the cover's peak opacity. Without a board the whole
  // window pulses (logged).
  static GOReminder* create(roost::Color4B color, GOBoard* board);
  ~GOReminder() override;

  // The cover (retained), hidden while idle.
  virtual MaskLayer* getMask() const { return mask_; }
  virtual void setMask(MaskLayer* mask);

  // Starts the pulse cycle from a clear cover. Another call while pulsing adds
  // a second cycle on top of the first; stop first to start afresh.
  void remind();
  // Stops every pulse and hides the cover at once; safe when idle.
  void stopRemind();

 protected:
  GOReminder() = default;
  bool init(roost::Color4B color, GOBoard* board);

 private:
  MaskLayer* mask_ = nullptr;
};
