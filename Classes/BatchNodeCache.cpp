/*
 * Builds batch nodes and keeps them in one dictionary under their file names. With `create` set, a
 * getter makes a node and stores it only once every step has succeeded; otherwise it just reads
 * the dictionary, so a creating call has to come first. The dictionary itself is set up once,
 * together with the shared instance.
 */
#include "BatchNodeCache.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"

BatchNodeCache* BatchNodeCache::sharedInstance() {
  // The static's initialiser runs once, so the dictionary exists before a caller gets the cache.
  // The reference from `new` is never given up.
  static BatchNodeCache* const shared = [] {
    auto* cache = new BatchNodeCache();
    cache->init();
    return cache;
  }();
  return shared;
}

bool BatchNodeCache::init() {
  setCache(roost::Dictionary::create());
  return true;
}

BatchNodeCache::~BatchNodeCache() {
  if (cache_) cache_->release();
}

void BatchNodeCache::setCache(roost::Dictionary* cache) {
  roost::assignRetained(cache_, cache);
}

roost::SpriteBatchNode* BatchNodeCache::spriteBatchNode(const std::string& file, bool create) {
  if (!create) return roost::objectForKey<roost::SpriteBatchNode>(cache_, file);
  if (!roost::SpriteFrameCache::current().addSpriteFramesWithFile(file)) {
    roost::logWarning("BatchNodeCache: cannot load the sheet %s", file.c_str());
    return nullptr;
  }
  roost::SpriteBatchNode* batch =
      roost::SpriteBatchNode::create(texturePathFromFile(file), kSpriteCapacity);
  // Returning here leaves the sheet's frames loaded but the dictionary untouched.
  if (!batch) return nullptr;
  cache_->setObject(batch, file);
  roost::log("add spriteBatchNode: %s", file.c_str());
  return batch;
}

roost::ParticleBatchNode* BatchNodeCache::particleBatchNode(const std::string& file, bool create) {
  if (!create) return roost::objectForKey<roost::ParticleBatchNode>(cache_, file);
  // On the texture and blending of a system made from the file (not kept), so
  // that the systems added later share the batch's one draw call.
  roost::ParticleBatchNode* batch = roost::ParticleBatchNode::create(file, kParticleCapacity);
  if (!batch) {
    roost::logWarning("BatchNodeCache: no particle batch node for %s", file.c_str());
    return nullptr;
  }
  // A sprite batch node stored under the same name would be displaced too.
  cache_->setObject(batch, file);
  roost::log("add particleBatchNode: %s", file.c_str());
  return batch;
}

std::string BatchNodeCache::texturePathFromFile(const std::string& file) {
  return roost::SpriteFrameCache::texturePathForSheet(file);
}
