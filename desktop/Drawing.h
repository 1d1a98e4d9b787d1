#pragma once

namespace roost {
class Renderer;
}

// What both ways of running (window and offscreen) do around the renderer.
namespace drawing {

// The director's frames go through the renderer, into the director's view.
void drawDirectorFramesWith(roost::Renderer* renderer);
// Tears the scene down and empties the picture caches while the context is
// still current, so that every texture leaves the GPU before it goes.
void releaseScenesAndPictures();

}  // namespace drawing
