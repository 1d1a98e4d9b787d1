#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/input/KeyEvent.h"

struct DesktopOptions;

// Whether the environment names a display server (X11 or Wayland).
bool hasDisplay();
// What to run instead when there is no display.
void printNoDisplayHint();

// The SDL2 window standing in for the phone host: an OpenGL ES 2.0 context,
// resizable, 800 × 480 at first (less on a smaller display), titled "Perch"
// with the game's icon, frames paced at 60 per second. Mouse and fingers become
// touches, Escape and the Android back key the back key, the other keys that
// the game knows engine key events; minimising or hiding the window sends the
// app to the background. Answers the exit status (2 when no window can be
// opened).
int runWindow(const DesktopOptions& options, std::chrono::steady_clock::time_point started);

struct WindowSize {
  int width;
  int height;
};
// The window's first size: 800 × 480, scaled down uniformly to fit a display
// whose usable area is smaller (never below 1 × 1).
WindowSize windowSizeForDisplay(int usableWidth, int usableHeight);
// The least size the window may be resized to: the design scaled so that the
// smallest text the game draws (18 design pixels) is still 12 pixels high,
// the least at which a Chinese character stays legible; on a display smaller
// than that, the first window's own size.
WindowSize minimumWindowSize(int usableWidth, int usableHeight);

// The engine's key for an SDL key code with its modifiers: arrows, Tab (with
// Shift), Enter (the keypad's too), Space, Backspace, F1 (help), and printable characters
// (the keypad's digits as digits); nothing for other keys or with Ctrl, Alt or
// the system key held.
std::optional<roost::KeyEvent> keyEventForSdlKey(int32_t keycode, uint16_t modifiers);
