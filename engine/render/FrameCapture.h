#pragma once

#include "engine/render/RgbaImage.h"

namespace roost {

// The pixels of the framebuffer bound in the current context, from its lower
// left corner, as an image with rows from the top. The framebuffer holds
// opaque frames (the renderer clears to opaque black), so its colours are
// plain colours.
RgbaImage readFramebuffer(int width, int height);

}  // namespace roost
