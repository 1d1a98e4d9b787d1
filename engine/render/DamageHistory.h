#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/render/PixelRect.h"

namespace roost {

// What changed in each of the last few frames drawn, to tell what must be
// drawn again in a framebuffer that still shows an older frame.
//
// A swap chain hands out buffers that hold the frame drawn `age` frames before
// the one about to be drawn (EGL's buffer age: 1 is the last frame, 2 the one
// before it; 0 an undefined buffer). Such a buffer differs from the new frame
// only where any of the frames since then changed: the union of the damage of
// the last `age` frames, the new one included. Whatever the history cannot
// vouch for (age 0, an age past the frames it keeps, a frame of another size,
// a frame whose content is unknown) is the whole frame.
class DamageHistory {
 public:
  // Ages up to this are answered from the history; older buffers are redrawn whole.
  static constexpr int kFramesKept = 4;

  // A frame of `width` × `height` pixels was drawn; `changed` is where it
  // differs from the frame drawn before it. With nothing recorded before it
  // (at first, or after `forget`), no buffer holds that frame before it: the
  // frame counts as drawn whole.
  void record(int width, int height, std::vector<PixelRect> changed);
  // A frame of that size was drawn over its whole area (the first, or one
  // whose mapping onto the frame changed).
  void recordWhole(int width, int height);
  // What the buffers hold is no longer known (a frame shown without being
  // drawn, a new surface): every age is answered with the whole frame until
  // enough frames are recorded again.
  void forget() { frames_.clear(); }

  // Where a buffer of `age`, holding a frame of the size recorded last, must
  // be drawn again to show the last frame recorded: the changed areas of the
  // last `age` frames as recorded (they may overlap), or the whole frame.
  std::vector<PixelRect> areasToRedraw(int age) const;
  // Whether that answer is the whole frame.
  bool redrawsWhole(int age) const;

 private:
  struct Frame {
    int width = 0;
    int height = 0;
    bool whole = true;
    std::vector<PixelRect> changed;
  };
  void push(Frame frame);

  std::deque<Frame> frames_;  // the newest first
};

}  // namespace roost
