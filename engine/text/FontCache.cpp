/*
 * Hands out fonts by path and size, opening each on first request and starting SDL_ttf before the
 * first. The cache owns the fonts, so a returned pointer is good only until `clear`.
 */
#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include "engine/base/Log.h"

namespace roost {

FontCache& FontCache::current() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() {
  clear();
}

bool FontCache::ensureLibrary() {
  if (libraryStarted_) return true;
  if (TTF_Init() != 0) {
    logError("FontCache: cannot start SDL_ttf: %s", TTF_GetError());
    return false;
  }
  libraryStarted_ = true;
  return true;
}

Font* FontCache::font(const std::string& path, int size) {
  auto key = std::make_pair(path, size);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second.get();
  if (!ensureLibrary()) return nullptr;
  Font::File& file = files_[path];
  if (!file && size > 0) file = Font::readFile(path);
  std::unique_ptr<Font> opened = Font::open(path, file, size);
  // The lookup above made an entry even for an unreadable file; dropping it lets a later request
  // try again.
  if (!file) files_.erase(path);
  if (!opened) return nullptr;
  Font* font = opened.get();
  fonts_.emplace(std::move(key), std::move(opened));
  return font;
}

void FontCache::clear() {
  // Fonts must close their faces before `TTF_Quit`.
  fonts_.clear();
  files_.clear();
  if (libraryStarted_) {
    TTF_Quit();
    libraryStarted_ = false;
  }
}

}  // namespace roost
