/*
 * Keeps a short queue of drawn frames with their changed areas and joins the latest ones to tell
 * what an older buffer lacks; both record calls go through push, and redrawsWhole must rule out
 * unusable ages before areasToRedraw reads frames by index.
 */
#include "engine/render/DamageHistory.h"

#include <utility>

namespace roost {

void DamageHistory::record(int width, int height, std::vector<PixelRect> changed) {
  push({width, height, false, std::move(changed)});
}

void DamageHistory::recordWhole(int width, int height) {
  push({width, height, true, {}});
}

void DamageHistory::push(Frame frame) {
  if (frames_.empty()) frame.whole = true;
  frames_.push_front(std::move(frame));
  if (frames_.size() > static_cast<size_t>(kFramesKept)) frames_.pop_back();
}

bool DamageHistory::redrawsWhole(int age) const {
  // Past this test the queue holds at least `age` frames, so front() and the indexes below are in
  // range.
  if (age <= 0 || age > kFramesKept || static_cast<size_t>(age) > frames_.size()) return true;
  const Frame& newest = frames_.front();
  for (int i = 0; i < age; ++i) {
    const Frame& frame = frames_[static_cast<size_t>(i)];
    // A buffer from before a resize holds a frame of another size.
    if (frame.whole || frame.width != newest.width || frame.height != newest.height) return true;
  }
  return false;
}

std::vector<PixelRect> DamageHistory::areasToRedraw(int age) const {
  if (redrawsWhole(age)) {
    if (frames_.empty()) return {};
    return {PixelRect{0, 0, frames_.front().width, frames_.front().height}};
  }
  std::vector<PixelRect> areas;
  // With age 2 this joins the changes of frames 0 and 1; the buffer already shows frame 2.
  for (int i = 0; i < age; ++i) {
    const std::vector<PixelRect>& changed = frames_[static_cast<size_t>(i)].changed;
    areas.insert(areas.end(), changed.begin(), changed.end());
  }
  return areas;
}

}  // namespace roost
