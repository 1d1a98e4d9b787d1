#pragma once

struct DesktopOptions;

// Whether the environment names a display server (X11 or Wayland).
bool hasDisplay();
// What to run instead when there is no display.
void printNoDisplayHint();

// The SDL2 window standing in for the phone host: an OpenGL ES 2.0 context,
// resizable, 800 × 480 at first, frames paced at 60 per second. Mouse and
// fingers become touches, Escape and the Android back key the back key,
// minimising or hiding the window sends the app to the background. Answers the
// exit status (2 when no window can be opened).
int runWindow(const DesktopOptions& options);
