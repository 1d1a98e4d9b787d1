#pragma once

#include <cstdint>

namespace roost {

// CPU time used so far, in seconds: by the calling thread and by the whole
// process (the GL driver may draw on threads of its own).
struct CpuTimes {
  double thread = 0;
  double process = 0;
  static CpuTimes now();
};

// Draw calls, overdraw and CPU time per frame, for a debug display.
//
// Call `frameEnded` once per frame, after the frame is drawn, with the frame's
// draw calls and overdraw (pixels filled per frame pixel, Renderer's figure). CPU time is
// measured from one call to the next, on the calling (main) thread and for
// the whole process (the GL driver may draw on threads of its own); time spent
// waiting for the next frame costs none. Means are taken over windows of
// `kWindow` frames and published when a window is full, so a display that
// shows them changes a few times a second, not every frame.
class FrameStats {
 public:
  static constexpr int kWindow = 30;

  void frameEnded(unsigned drawCalls, double overdraw = 0);

  unsigned getDrawCallsLastFrame() const { return drawCallsLastFrame_; }
  double getOverdrawLastFrame() const { return overdrawLastFrame_; }
  // Means of the last full window, 0 until one is full.
  double getMainThreadMsPerFrame() const { return mainThreadMs_; }
  double getProcessMsPerFrame() const { return processMs_; }
  // Frames measured in full windows so far.
  uint64_t getFramesMeasured() const { return framesMeasured_; }

 private:
  unsigned drawCallsLastFrame_ = 0;
  double overdrawLastFrame_ = 0;
  bool started_ = false;
  CpuTimes last_;
  double windowThread_ = 0;
  double windowProcess_ = 0;
  int framesInWindow_ = 0;
  double mainThreadMs_ = 0;
  double processMs_ = 0;
  uint64_t framesMeasured_ = 0;
};

}  // namespace roost
