/*
 * Adds up the CPU time between successive frame ends and publishes a mean whenever a window fills.
 * The clocks are running totals, so only differences from `last_` count.
 */
#include "engine/widgets/FrameStats.h"

#include <time.h>

namespace roost {

namespace {

double cpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

CpuTimes CpuTimes::now() {
  return {cpuSeconds(CLOCK_THREAD_CPUTIME_ID), cpuSeconds(CLOCK_PROCESS_CPUTIME_ID)};
}

void FrameStats::frameEnded(unsigned drawCalls, double overdraw) {
  drawCallsLastFrame_ = drawCalls;
  overdrawLastFrame_ = overdraw;
  const CpuTimes now = CpuTimes::now();
  // The first call has no earlier reading and only sets the baseline, so the first means appear on
  // call 31.
  if (started_) {
    windowThread_ += now.thread - last_.thread;
    windowProcess_ += now.process - last_.process;
    if (++framesInWindow_ == kWindow) {
      // Seconds to milliseconds per frame: 0.06 s over 30 frames gives 2 ms.
      mainThreadMs_ = windowThread_ * 1e3 / kWindow;
      processMs_ = windowProcess_ * 1e3 / kWindow;
      framesMeasured_ += kWindow;
      windowThread_ = 0;
      windowProcess_ = 0;
      framesInWindow_ = 0;
    }
  }
  started_ = true;
  last_ = now;
}

}  // namespace roost
