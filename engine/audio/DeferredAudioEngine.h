#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace roost {

// Stands in as the current engine while the real one is opened on a thread of
// its own, so that opening the sound device (a tenth of a second and more where
// the system has to look for one) holds up no frame.
//
// What the game asks meanwhile is kept: both volumes, the effects to preload,
// the background track with its pause state, and the effects played (up to
// kKeptEffects, heard when the device is there, so a little late; their ids are
// kNoEffect). A track that was started counts as playing, as it will be.
//
// The opening thread also decodes the effects asked to be preloaded by then,
// so that they cost the main thread nothing. When it is done it posts the
// hand-over to the main-thread queue: at the start of a frame the opened engine
// is given all that was kept and installed as the current engine, and this one
// is destroyed. If this engine is no longer the current one by then, or is
// destroyed first, the opened engine is closed and dropped. Destroying this
// engine waits for the opening to end.
class DeferredAudioEngine : public AudioEngine {
 public:
  using Opener = std::function<std::unique_ptr<AudioEngine>()>;
  static constexpr size_t kKeptEffects = 8;

  // Starts `opener` on its own thread; it must answer an engine (null counts as
  // a silent one) and may not touch the current engine.
  static std::unique_ptr<DeferredAudioEngine> open(Opener opener);
  ~DeferredAudioEngine() override;

  void preloadEffect(const std::string& path) override;
  EffectId playEffect(const std::string& path, bool looped) override;
  void stopEffect(EffectId effect) override;
  void pauseEffect(EffectId effect) override;
  void resumeEffect(EffectId effect) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;

  void playBackgroundMusic(const std::string& path, bool looped) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override { return musicLoaded_ && !musicPaused_; }

 protected:
  void applyBackgroundMusicVolume(float volume) override;
  void applyEffectsVolume(float volume) override;

 private:
  struct Shared;
  struct KeptEffect {
    std::string path;
    bool looped = false;
  };

  explicit DeferredAudioEngine(Opener opener);
  // On the main thread, from the posted task.
  void handOver();

  std::shared_ptr<Shared> shared_;
  std::thread opening_;
  std::vector<KeptEffect> effects_;
  bool effectsPaused_ = false;
  std::string musicPath_;
  bool musicLooped_ = false;
  bool musicLoaded_ = false;
  bool musicPaused_ = false;
};

}  // namespace roost
