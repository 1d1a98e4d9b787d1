#pragma once

namespace roost {
class Texture2D;
}

// Pictures the demo draws itself because the game has no such asset: made
// from pixels, they also show textures of that kind surviving a lost context.
namespace demo {

// A white disc fading out to its rim, kept in the TextureCache.
roost::Texture2D* glowTexture();

}  // namespace demo
