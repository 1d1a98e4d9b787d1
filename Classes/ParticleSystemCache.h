#pragma once

#include <string>

#include "engine/base/Object.h"

namespace roost {
class Dictionary;
class ParticleSystem;
}  // namespace roost

// Pools of particle systems per emitter file, so that a burst reuses an idle
// system instead of building a new one. The systems live in the emitter's
// particle batch node (BatchNodeCache); a pool only grows, up to the largest
// number of bursts alive at once, until it is cleared.
class ParticleSystemCache : public roost::Object {
 public:
  // Made on first use, kept for the life of the process.
  static ParticleSystemCache* sharedInstance();
  ~ParticleSystemCache() override;

  // Emitter file → ObjectArray of its systems, in the order they were made.
  virtual roost::Dictionary* getCache() const { return cache_; }
  virtual void setCache(roost::Dictionary* cache);

  // Drops every pool. Called before the batch nodes are made again, since the
  // pooled systems belong to the old ones.
  void clear();
  // The first idle system of the file's pool (not emitting, no particle left),
  // or a new one added to the file's particle batch node; restarted either way.
  // The caller only places it.
  roost::ParticleSystem* particleSystem(const std::string& file);

 protected:
  ParticleSystemCache() = default;
  bool init();

 private:
  roost::Dictionary* cache_ = nullptr;  // retained
};
