#pragma once

#include "GOStringItem.h"

// The cut tail (key "cut-tail"): the string's last bird is taken off, so the
// next path is one cell shorter. A copy of the item's picture takes the tail
// bird's colour, flies onto it, the bird fades away and the copy flies back.
class GOItemCutTail : public GOStringItem {
 public:
  static constexpr const char* kKey = "cut-tail";
  static constexpr float kFlightDuration = 0.3f;
  static constexpr float kFadeDuration = 0.1f;
  static constexpr float kReturnDuration = 0.1f;

  static GOItemCutTail* create(GOString* string);

  // The string holds more than one bird.
  bool canCutTail() const;
  // Nothing while in use; otherwise enabled when the tail can be cut and a
  // unit is owned.
  void updateEnabled() override;

 protected:
  GOItemCutTail() = default;
  bool init(GOString* string);
  void itemCallback() override;

 private:
  // The string is the one tapped on and still has a tail to cut; else a line is logged.
  bool isTailStillThere() const;
  void flyToTail();
  void fadeTail(GOBird* tail);
  void cutTail(GOBird* tail);
  void finish(bool cut);
};
