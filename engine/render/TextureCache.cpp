/*
 * Maps full paths to retained textures, so that requests for one picture share one texture. Each
 * key passes through FileSystem first, which makes different spellings that resolve to the same
 * path meet in one entry. Returned pointers are borrowed: a caller that keeps one past its removal
 * here must retain it.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"

namespace roost {

TextureCache& TextureCache::current() {
  static TextureCache* const instance = new TextureCache();
  return *instance;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  const std::string fullPath = FileSystem::current()->fullPathForFilename(path);
  auto found = textures_.find(fullPath);
  if (found != textures_.end()) return found->second.get();
  Texture2D* texture = Texture2D::createWithFile(fullPath);
  // Nothing is stored on failure, so the next request tries the file again.
  if (!texture) {
    logWarning("TextureCache: no texture for %s", path.c_str());
    return nullptr;
  }
  textures_.emplace(fullPath, texture);
  return texture;
}

Texture2D* TextureCache::addTexture(const std::string& key, Texture2D* texture) {
  if (!texture) return nullptr;
  const std::string fullKey = FileSystem::current()->fullPathForFilename(key);
  auto found = textures_.find(fullKey);
  // The texture passed in is then not kept, so callers must go on with the returned one.
  if (found != textures_.end()) return found->second.get();
  textures_.emplace(fullKey, texture);
  return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
  auto found = textures_.find(FileSystem::current()->fullPathForFilename(path));
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
  for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
    if (entry->second.get() == texture) {
      // Stops at the first match; a texture kept under two keys stays under the other.
      textures_.erase(entry);
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& path) {
  textures_.erase(FileSystem::current()->fullPathForFilename(path));
}

void TextureCache::removeUnusedTextures() {
  for (auto entry = textures_.begin(); entry != textures_.end();) {
    // The cache's own reference is the only one left.
    if (entry->second->retainCount() == 1) {
      // Erasing invalidates this iterator, so the loop goes on from the one erase returns.
      entry = textures_.erase(entry);
    } else {
      ++entry;
    }
  }
}

void TextureCache::removeAllTextures() {
  textures_.clear();
}

}  // namespace roost
