#pragma once

struct DesktopOptions;

// Runs the app for options.frames frames of 1/60 s on an offscreen context, with
// no window and no display server; writes the last frame when asked and prints
// the frame statistics with --stats. Answers the program's exit status.
int runHeadless(const DesktopOptions& options);
