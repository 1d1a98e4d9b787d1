#pragma once

#include <chrono>

struct DesktopOptions;

// Runs the app for options.frames frames of 1/60 s on an offscreen context, with
// no window and no display server, with the inputs the options script; writes
// the last frame when asked and prints the frame statistics with --stats (with
// the time from `started`, the program's start, to the menu's first frame).
// Ends early when the game ends itself or a quit signal comes. Answers the
// program's exit status.
int runHeadless(const DesktopOptions& options, std::chrono::steady_clock::time_point started);
