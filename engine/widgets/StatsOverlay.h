#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace roost {

class FrameStats;
class Label;

// A corner display of the frame figures: the draw calls and overdraw of the
// last frame and the CPU time per frame (main thread, and all threads), as one label on a
// dark strip. It is drawn after the scene, outside it, so it never counts its
// own draw calls in the scene's. `refresh`, called every frame, sets its text
// from the figures once per window of frames (see FrameStats), the draw calls
// being those of the window's last frame; the label is rasterised again only
// when that text changes.
class StatsOverlay : public Node {
 public:
  // The label's font and size; the strip sits at the top left of the design area.
  static StatsOverlay* create(const std::string& fontFile, int fontSize, float designHeight);

  void refresh(const FrameStats& stats);
  // The text shown now.
  const std::string& getText() const;
  static std::string textFor(const FrameStats& stats);

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  StatsOverlay() = default;
  bool init(const std::string& fontFile, int fontSize, float designHeight);

 private:
  void layout();

  Label* label_ = nullptr;  // a child
  float designHeight_ = 0;
  std::optional<uint64_t> shownWindow_;  // frames measured when the text was set
};

}  // namespace roost
