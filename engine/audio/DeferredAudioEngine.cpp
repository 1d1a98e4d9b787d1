#include "engine/audio/DeferredAudioEngine.h"

#include <SDL.h>

#include <mutex>
#include <utility>

#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scheduler/MainThreadQueue.h"

namespace roost {

// What the opening thread and the main thread share.
struct DeferredAudioEngine::Shared {
  // Guards preloads and opened; owner needs no lock, being used on one thread.
  std::mutex mutex;
  std::vector<std::string> preloads;    // asked for and not decoded yet
  std::unique_ptr<AudioEngine> opened;  // the opened engine until it is handed over
  // Main thread only: the engine to hand over to, until it is destroyed.
  DeferredAudioEngine* owner = nullptr;
};

std::unique_ptr<DeferredAudioEngine> DeferredAudioEngine::open(Opener opener) {
  return std::unique_ptr<DeferredAudioEngine>(new DeferredAudioEngine(std::move(opener)));
}

DeferredAudioEngine::DeferredAudioEngine(Opener opener) : shared_(std::make_shared<Shared>()) {
  shared_->owner = this;
  opening_ = std::thread([shared = shared_, opener = std::move(opener)] {
    std::unique_ptr<AudioEngine> engine = opener ? opener() : nullptr;
    if (!engine) engine = std::make_unique<SilentAudioEngine>();
    std::vector<std::string> preloads;
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      preloads.swap(shared->preloads);
    }
    for (const std::string& path : preloads) engine->preloadEffect(path);
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->opened = std::move(engine);
    }
    MainThreadQueue::current().post([shared] {
      if (shared->owner) shared->owner->handOver();
    });
    // The opener and the decoders set SDL's error text, which SDL keeps per
    // thread and frees only for threads of its own.
    SDL_TLSCleanup();
  });
}

DeferredAudioEngine::~DeferredAudioEngine() {
  // Turns a task that is still queued into one that does nothing.
  shared_->owner = nullptr;
  // Destroying a thread object that is still joinable would end the process. After the join
  // nothing more can be put into opened.
  if (opening_.joinable()) opening_.join();
  // Closed here, on the main thread, while the sound system is still up.
  std::unique_ptr<AudioEngine> opened;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    opened = std::move(shared_->opened);
  }
}

void DeferredAudioEngine::handOver() {
  std::unique_ptr<AudioEngine> engine;
  std::vector<std::string> preloads;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    engine = std::move(shared_->opened);
    preloads.swap(shared_->preloads);
  }
  if (!engine) return;
  if (&AudioEngine::current() != this) {
    log("DeferredAudioEngine: another engine took over while the sound device opened; "
        "closing it again");
    return;
  }
  // Volumes go first, so that the track and the effects start at the right loudness.
  engine->setBackgroundMusicVolume(getBackgroundMusicVolume());
  engine->setEffectsVolume(getEffectsVolume());
  for (const std::string& path : preloads) engine->preloadEffect(path);
  if (musicLoaded_) {
    engine->playBackgroundMusic(musicPath_, musicLooped_);
    // A paused track is started all the same, so that the new engine has it loaded for a later
    // resume.
    if (musicPaused_) engine->pauseBackgroundMusic();
  }
  if (!effectsPaused_) {
    for (const KeptEffect& effect : effects_) engine->playEffect(effect.path, effect.looped);
  }
  // Destroys this engine: nothing of it may be used after this line.
  AudioEngine::setCurrent(std::move(engine));
}

void DeferredAudioEngine::preloadEffect(const std::string& path) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->preloads.push_back(path);
}

AudioEngine::EffectId DeferredAudioEngine::playEffect(const std::string& path, bool looped) {
  // When full, the oldest effect gives way: a ninth one pushes out the first.
  if (effects_.size() == kKeptEffects) effects_.erase(effects_.begin());
  effects_.push_back({path, looped});
  return kNoEffect;
}

// Effects played here all got kNoEffect, so there is no single one to name.
void DeferredAudioEngine::stopEffect(EffectId /*effect*/) {}
void DeferredAudioEngine::pauseEffect(EffectId /*effect*/) {}
void DeferredAudioEngine::resumeEffect(EffectId /*effect*/) {}

void DeferredAudioEngine::stopAllEffects() {
  effects_.clear();
}
void DeferredAudioEngine::pauseAllEffects() {
  effectsPaused_ = true;
}
void DeferredAudioEngine::resumeAllEffects() {
  effectsPaused_ = false;
}

void DeferredAudioEngine::playBackgroundMusic(const std::string& path, bool looped) {
  musicPath_ = path;
  musicLooped_ = looped;
  // An empty path counts as no track, so nothing is played at the hand-over.
  musicLoaded_ = !path.empty();
  musicPaused_ = false;
}

void DeferredAudioEngine::stopBackgroundMusic() {
  musicLoaded_ = false;
  musicPaused_ = false;
}

void DeferredAudioEngine::pauseBackgroundMusic() {
  // Without a track there is nothing to pause, and no pause is remembered.
  if (musicLoaded_) musicPaused_ = true;
}

void DeferredAudioEngine::resumeBackgroundMusic() {
  musicPaused_ = false;
}

// The base class has already stored the volume, and handOver reads it from there.
void DeferredAudioEngine::applyBackgroundMusicVolume(float /*volume*/) {}
void DeferredAudioEngine::applyEffectsVolume(float /*volume*/) {}

}  // namespace roost
