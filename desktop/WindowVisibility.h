#pragma once

#include <optional>

struct SDL_Window;
union SDL_Event;

// Whether the window can be seen at all. SDL reports a window minimised or
// unmapped, but not one that other windows cover completely; the X server
// does, to a window that asks for it. Under a compositing window manager every
// window counts as seen (each is drawn offscreen), and on other window systems
// this reports nothing.
namespace window_visibility {

// Asks the window system to report changes; false where it cannot.
bool watch(SDL_Window* window);
// From an event after `watch`: false when the window became fully covered,
// true when some of it shows again; nothing for any other event.
std::optional<bool> fromEvent(const SDL_Event& event);

}  // namespace window_visibility
