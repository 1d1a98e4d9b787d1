#pragma once

#include <string>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace roost {
class Texture2D;
}

// Pictures the demo draws itself, for whatever the asset folder does not hold
// yet: a sheet of four birds, a soft glow and a trail streak. They are made from
// pixels, so they also show textures made that way surviving a lost context.
namespace demo {

constexpr int kBirdColors = 4;

// Frame names of the generated bird sheet, "demo-bird-0.png" … "demo-bird-3.png".
std::string birdFrameName(int color);

// Makes the bird sheet's texture and puts its frames into the sprite-frame
// cache (once); answers the texture.
roost::Texture2D* loadBirdSheet();
// A white disc fading out to its rim.
roost::Texture2D* glowTexture();
// White across, opaque in the middle row, clear at the top and bottom edges.
roost::Texture2D* streakTexture();

}  // namespace demo
