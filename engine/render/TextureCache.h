#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"

namespace roost {

class Texture2D;

// Pictures loaded from files, one texture per full path, kept (retained) until
// removed. One process-wide instance.
class TextureCache {
 public:
  static TextureCache& current();

  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of the picture file (resolved through FileSystem), loaded on
  // first use. Null, with a log line, when it cannot be loaded.
  Texture2D* addImage(const std::string& path);
  // Keeps a texture made otherwise (from pixels, say) under a key of the
  // caller's choosing, so that nodes asking for it share one texture. A key
  // already in use keeps its texture, which is answered; null stays null.
  Texture2D* addTexture(const std::string& key, Texture2D* texture);
  // The cached texture of the file, or null; never loads.
  Texture2D* textureForKey(const std::string& path) const;
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& path);
  // Drops the textures that nothing else holds.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t count() const { return textures_.size(); }

 private:
  TextureCache() = default;

  std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace roost
