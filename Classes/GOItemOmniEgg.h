#pragma once

#include "GOStringItem.h"

// The omni egg (key "omni-egg"): the first bird of the string that is not
// omni yet turns omni, matching every colour. An egg fades in over the
// button, flies onto that bird, and the bird changes colour.
class GOItemOmniEgg : public GOStringItem {
 public:
  static constexpr const char* kKey = "omni-egg";
  static constexpr const char* kEggFrame = "item-omni-egg-fg.png";
  static constexpr float kFlightDuration = 0.3f;

  static GOItemOmniEgg* create(GOString* string);

  // The index of the first bird of the string that is not omni, from index 0;
  // the string's size when every bird is omni.
  int nonOmniColorIndex() const;
  // Nothing while in use; otherwise enabled when a bird is not omni yet and a
  // unit is owned.
  void updateEnabled() override;

 protected:
  GOItemOmniEgg() = default;
  bool init(GOString* string);
  void itemCallback() override;

 private:
  void flyToBird();
  // The egg is on bird `index` of the string aimed at, unless that string has changed.
  void land(int index);
  // Bird `index` turns omni, unless it is none (-1).
  void finish(int index);
};
