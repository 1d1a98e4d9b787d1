#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace roost {

class SpriteFrame;
class Texture2D;

// Frames by name, loaded from sprite sheets (our property-list format, see
// engine/render/README.md) or added one by one. One process-wide instance;
// frames stay until removed. A later frame of the same name replaces the earlier.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& current();

  SpriteFrameCache(const SpriteFrameCache&) = delete;
  SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

  // Loads every frame of the sheet (resolved through FileSystem) on the texture
  // it names (through the TextureCache). A sheet already loaded is not read
  // again. Answers whether the sheet's frames are there; a missing sheet or
  // texture logs and answers false, a malformed frame is skipped with a log line.
  bool addSpriteFramesWithFile(const std::string& plist);
  // The same on a texture the caller gives.
  bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null, with a log line, when there is no such frame.
  SpriteFrame* spriteFrameByName(const std::string& name) const;
  bool hasSpriteFrame(const std::string& name) const;
  // The names the sheet gave, in its order; empty unless it was loaded.
  std::vector<std::string> frameNamesOfFile(const std::string& plist) const;

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeSpriteFrames();
  size_t count() const { return frames_.size(); }

  // The full path of a sheet's texture: its "metadata" / "textureFileName"
  // relative to the sheet's folder, else the sheet's path with ".png" in place
  // of its extension (with a log line saying so). Empty when the sheet cannot be read.
  static std::string texturePathForSheet(const std::string& plist);

 private:
  SpriteFrameCache() = default;
  bool loadSheet(const std::string& fullPath, Texture2D* texture);

  std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
  std::map<std::string, std::vector<std::string>> sheets_;  // full path → frame names
};

}  // namespace roost
