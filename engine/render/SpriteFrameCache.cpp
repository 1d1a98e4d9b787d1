/*
 * Reads sprite sheets into named frames and keeps them for lookup. A sheet's name is resolved to a
 * full path, its property list is read, its texture is taken from the caller or the TextureCache,
 * and each usable entry goes into frames_. sheets_ lists, under that full path, the names the
 * sheet brought, which lets a repeated load return early and a removal find its frames. Names
 * share one space across sheets, so a later frame replaces an earlier one of the same name.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/SheetGeometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace roost {

namespace {

std::string textOf(const Dictionary* dictionary, const std::string& key) {
  const String* value = objectForKey<String>(dictionary, key);
  return value ? value->getString() : std::string();
}

std::string folderOf(const std::string& path) {
  // The slash is kept so that a file name can be appended: "art/ui.plist" gives "art/", and a bare
  // name gives an empty folder.
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string texturePathFromSheet(const std::string& fullPath, const Dictionary* sheet) {
  const Dictionary* metadata = objectForKey<Dictionary>(sheet, "metadata");
  const std::string named = textOf(metadata, "textureFileName");
  if (!named.empty()) {
    return FileSystem::isAbsolutePath(named) ? named : folderOf(fullPath) + named;
  }
  // A dot counts as the start of an extension only after the last slash: "art/ui.plist" becomes
  // "art/ui.png", while "art.v2/ui" becomes "art.v2/ui.png".
  size_t dot = fullPath.find_last_of('.');
  size_t slash = fullPath.find_last_of('/');
  std::string guess = (dot == std::string::npos || (slash != std::string::npos && dot < slash))
                          ? fullPath + ".png"
                          : fullPath.substr(0, dot) + ".png";
  logWarning("SpriteFrameCache: %s names no texture; trying %s", fullPath.c_str(), guess.c_str());
  return guess;
}

// One frame entry; false (and a log line) when its rectangle is unusable.
SpriteFrame* frameFromEntry(const std::string& name, const Dictionary* entry, Texture2D* texture) {
  Rect rect;
  // The rectangle has no fallback, unlike the offset and size below, which can default to an
  // untrimmed frame.
  if (!entry || !rectFromString(textOf(entry, "rect"), &rect) || rect.size.width <= 0 ||
      rect.size.height <= 0) {
    logWarning("SpriteFrameCache: frame %s has no usable rect; skipped", name.c_str());
    return nullptr;
  }
  Vec2 offset;
  const std::string offsetText = textOf(entry, "offset");
  if (!offsetText.empty() && !pointFromString(offsetText, &offset)) {
    logWarning("SpriteFrameCache: frame %s has a malformed offset; using {0,0}", name.c_str());
  }
  Size original = rect.size;
  const std::string sizeText = textOf(entry, "sourceSize");
  if (!sizeText.empty() && !sizeFromString(sizeText, &original)) {
    logWarning("SpriteFrameCache: frame %s has a malformed sourceSize; using its rect",
               name.c_str());
    original = rect.size;
  }
  const String* rotated = objectForKey<String>(entry, "rotated");
  return SpriteFrame::create(texture, rect, rotated && rotated->boolValue(), offset, original);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::current() {
  // The instance is not deleted, so static destructors that run at exit can still reach it.
  static SpriteFrameCache* const instance = new SpriteFrameCache();
  return *instance;
}

std::string SpriteFrameCache::texturePathForSheet(const std::string& plist) {
  const std::string fullPath = FileSystem::current()->fullPathForFilename(plist);
  const Dictionary* sheet = PropertyList::dictionaryFromFile(fullPath);
  // An empty path tells the caller that the sheet could not be read or has no entries. No texture
  // is loaded and no frame added on this route.
  if (!sheet || sheet->count() == 0) return std::string();
  return texturePathFromSheet(fullPath, sheet);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addSpriteFramesWithFile(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  const std::string fullPath = FileSystem::current()->fullPathForFilename(plist);
  // A sheet already listed is left alone, even when another texture is passed; it must be removed
  // first to load anew. A failed load leaves no entry, so the next call tries again.
  if (sheets_.count(fullPath)) return true;
  return loadSheet(fullPath, texture);
}

bool SpriteFrameCache::loadSheet(const std::string& fullPath, Texture2D* texture) {
  const Dictionary* sheet = PropertyList::dictionaryFromFile(fullPath);
  const Dictionary* frames = objectForKey<Dictionary>(sheet, "frames");
  if (!frames) {
    logWarning("SpriteFrameCache: %s holds no frames", fullPath.c_str());
    return false;
  }
  if (!texture) {
    const std::string texturePath = texturePathFromSheet(fullPath, sheet);
    texture = TextureCache::current().addImage(texturePath);
    if (!texture) {
      logWarning("SpriteFrameCache: no texture for the sheet %s", fullPath.c_str());
      return false;
    }
  }
  // The entry is made after the frames and texture are at hand, because its presence marks the
  // sheet as loaded.
  std::vector<std::string>& names = sheets_[fullPath];
  for (const auto& [name, value] : *frames) {
    SpriteFrame* frame = frameFromEntry(name, dynamic_cast<const Dictionary*>(value), texture);
    // A bad entry costs just its own frame; the rest of the sheet still loads and the result is
    // true.
    if (!frame) continue;
    frames_[name] = frame;
    names.push_back(name);
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) {
    logWarning("SpriteFrameCache: no frame to add as %s", name.c_str());
    return;
  }
  // The name is not put on any sheet's list.
  frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
  auto found = frames_.find(name);
  if (found == frames_.end()) {
    logWarning("SpriteFrameCache: no frame named %s", name.c_str());
    return nullptr;
  }
  // The pointer comes without a reference of its own, so a caller that keeps the frame past its
  // removal from the cache must retain it.
  return found->second.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
  return frames_.count(name) != 0;
}

std::vector<std::string> SpriteFrameCache::frameNamesOfFile(const std::string& plist) const {
  auto found = sheets_.find(FileSystem::current()->fullPathForFilename(plist));
  return found == sheets_.end() ? std::vector<std::string>() : found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  // The sheet stays listed as loaded, so adding its file again does not bring this frame back.
  frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  auto found = sheets_.find(FileSystem::current()->fullPathForFilename(plist));
  if (found == sheets_.end()) return;
  // Sprites already showing these frames keep their picture, since they hold the texture and a
  // copy of the rectangle.
  for (const std::string& name : found->second) frames_.erase(name);
  // This comes after the loop, which still reads the names from the entry. With the entry gone,
  // the file can be loaded again.
  sheets_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
  // Both maps are emptied together: a sheet left in sheets_ would count as loaded with its frames
  // gone.
  frames_.clear();
  sheets_.clear();
}

}  // namespace roost
