#pragma once

#include <string>

#include "engine/base/Object.h"

namespace roost {
class Dictionary;
class ParticleBatchNode;
class SpriteBatchNode;
}  // namespace roost

// One batch node per sprite sheet or emitter file, so that the birds, board
// pieces and particles of a scene are drawn in a few calls. The play layer
// makes the nodes afresh when it is built and adds them to its scene; every
// other piece only looks them up.
//
// Keys are the file names exactly as the callers write them; sprite and
// particle batch nodes share the one dictionary. A node made again replaces
// (and releases) the earlier one, which then lives only as long as its scene.
class BatchNodeCache : public roost::Object {
 public:
  static constexpr size_t kSpriteCapacity = 29;
  static constexpr size_t kParticleCapacity = 500;

  // Made on first use, kept for the life of the process.
  static BatchNodeCache* sharedInstance();
  ~BatchNodeCache() override;

  virtual roost::Dictionary* getCache() const { return cache_; }
  virtual void setCache(roost::Dictionary* cache);

  // create: loads the sheet's frames into the sprite-frame cache and stores a
  // new batch node on the sheet's texture (logged); null, with the earlier node
  // kept, when the sheet or its texture cannot be loaded. Otherwise the stored
  // node, or null.
  roost::SpriteBatchNode* spriteBatchNode(const std::string& file, bool create);
  // create: stores a new batch node on the texture of the emitter's particles
  // (logged). Otherwise the stored node, or null.
  roost::ParticleBatchNode* particleBatchNode(const std::string& file, bool create);

  // The full path of a sheet's texture, found as the sprite-frame cache finds
  // it: the sheet's "metadata" / "textureFileName" beside the sheet, else the
  // sheet's own path with ".png" for its extension. Empty when the sheet
  // cannot be read.
  static std::string texturePathFromFile(const std::string& file);

 protected:
  BatchNodeCache() = default;
  bool init();

 private:
  roost::Dictionary* cache_ = nullptr;  // retained
};
