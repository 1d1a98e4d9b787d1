#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/text/Font.h"

namespace roost {

// The fonts opened so far, by (full path, size); each is opened once and kept
// until `clear`, and each file is read once and held in memory for all its
// sizes. Starts SDL_ttf on first use and shuts it down in `clear`
// (and at exit). Failed opens are not remembered, so a file that appears
// later is found.
class FontCache {
 public:
  // The process-wide cache that text rasterisation uses.
  static FontCache& current();

  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The font, or null with a log line when it cannot be opened. The pointer
  // stays valid until `clear`.
  Font* font(const std::string& path, int size);
  size_t count() const { return fonts_.size(); }
  // Closes every font; pointers handed out before are invalid afterwards.
  void clear();

 private:
  bool ensureLibrary();

  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
  std::map<std::string, Font::File> files_;  // read once for every size
  bool libraryStarted_ = false;
};

}  // namespace roost
