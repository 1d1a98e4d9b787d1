// Reads arbitrary bytes as a sprite-sheet file onto a texture of its own.
// Properties besides the sanitizers: every frame the sheet names is there, with
// a rectangle of positive size, and removing the sheet takes its frames away.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzAssets.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_sprite_sheet", false};

namespace {

// Kept for the whole run; made from pixels, so that no picture is decoded.
roost::Texture2D* texture() {
  static roost::Texture2D* made = [] {
    const std::vector<uint8_t> pixels(64 * 32 * 4, 0xFF);
    roost::Texture2D* pixelsTexture = roost::Texture2D::createWithPixels(pixels.data(), 64, 32);
    if (pixelsTexture) pixelsTexture->retain();
    return pixelsTexture;
  }();
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  roost::AutoreleasePool pool;
  const std::string path = perch_fuzz::writeInput(data, size, "sheet.plist");
  roost::SpriteFrameCache& cache = roost::SpriteFrameCache::current();
  perch_fuzz::require(texture() != nullptr, "no texture");
  if (cache.addSpriteFramesWithFile(path, texture())) {
    for (const std::string& name : cache.frameNamesOfFile(path)) {
      perch_fuzz::require(cache.hasSpriteFrame(name), "a named frame is missing");
    }
  }
  for (const std::string& name : cache.frameNamesOfFile(path)) {
    const roost::SpriteFrame* frame = cache.spriteFrameByName(name);
    perch_fuzz::require(
        frame && frame->getRect().size.width > 0 && frame->getRect().size.height > 0,
        "a frame without a rectangle");
  }
  cache.removeSpriteFramesFromFile(path);
  perch_fuzz::require(cache.count() == 0, "frames stay after their sheet is removed");
  return 0;
}
