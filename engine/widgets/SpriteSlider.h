#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Geometry.h"
#include "engine/ui/ControlSlider.h"

namespace roost {

class SpriteFrame;

// A slider made of sheet frames: the track and the filled part are sprites
// (often of the same frame, the filled one tinted), and the thumb is a menu
// item of two sprites of the thumb frame, the selected one darkened to
// `kPressedThumbColor`.
//
// The filled part is cropped rather than stretched: it shows the left share of
// its frame's rectangle, so its rounded ends and its shading stay as drawn. It
// is scaled only once, across, so that the whole frame spans the track.
class SpriteSlider : public ControlSlider {
 public:
  static constexpr Color3B kPressedThumbColor{166, 166, 166};

  // Frames of the SpriteFrameCache; null, with a log line, when one is missing.
  static SpriteSlider* create(const std::string& trackFrame, const std::string& fillFrame,
                              const std::string& thumbFrame);

 protected:
  SpriteSlider() = default;
  void showShare(Node* fill, float share) override;

 private:
  RefPtr<SpriteFrame> fillFrame_;
};

}  // namespace roost
