/*
 * Hands out a restarted particle system for an emitter file, reusing one that has finished where
 * it can. Each file has its own pool, made on the first request, and a system stays in its pool
 * while it plays. A new system is also added to the file's batch node, which draws it.
 */
#include "ParticleSystemCache.h"

#include "BatchNodeCache.h"
#include "ObjectArray.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"

ParticleSystemCache* ParticleSystemCache::sharedInstance() {
  static ParticleSystemCache* const shared = [] {
    auto* cache = new ParticleSystemCache();
    cache->init();
    return cache;
  }();
  return shared;
}

bool ParticleSystemCache::init() {
  clear();
  return true;
}

ParticleSystemCache::~ParticleSystemCache() {
  if (cache_) cache_->release();
}

void ParticleSystemCache::setCache(roost::Dictionary* cache) {
  roost::assignRetained(cache_, cache);
}

void ParticleSystemCache::clear() {
  // An empty dictionary rather than null, because particleSystem uses the cache without checking
  // it.
  setCache(roost::Dictionary::create());
}

roost::ParticleSystem* ParticleSystemCache::particleSystem(const std::string& file) {
  auto* pool = roost::objectForKey<ObjectArray>(cache_, file);
  if (!pool) {
    pool = ObjectArray::create();
    cache_->setObject(pool, file);
  }
  roost::ParticleSystem* idle = nullptr;
  for (roost::Object* item : *pool) {
    auto* system = static_cast<roost::ParticleSystem*>(item);
    // Both conditions are needed: a system that has stopped emitting can still have particles on
    // the screen, and a restart would cut them off.
    if (!system->isActive() && system->getParticleCount() == 0) {
      idle = system;
      break;
    }
  }
  if (!idle) {
    idle = roost::ParticleSystem::create(file);
    if (roost::ParticleBatchNode* batch =
            BatchNodeCache::sharedInstance()->particleBatchNode(file, false)) {
      batch->addChild(idle);
    } else {
      roost::logWarning(
          "ParticleSystemCache: no particle batch node for %s; the burst is not shown",
          file.c_str());
    }
    // Pooled even when no batch node was found, so the warning comes once per new system and not
    // on each reuse.
    pool->addObject(idle);
  }
  idle->resetSystem();
  return idle;
}
