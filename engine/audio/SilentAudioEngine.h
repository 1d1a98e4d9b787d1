#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"

namespace roost {

// The engine for a process without sound: nothing is loaded or heard, and no
// effect plays (every effect id is kNoEffect). A track that is started counts as
// playing until it is stopped or paused and never ends by itself, so that a
// caller waiting for the end of a track waits quietly instead of starting a new
// one at every check.
class SilentAudioEngine : public AudioEngine {
 public:
  SilentAudioEngine() = default;

  void preloadEffect(const std::string& path) override;
  EffectId playEffect(const std::string& path, bool looped) override;
  void stopEffect(EffectId effect) override;
  void pauseEffect(EffectId effect) override;
  void resumeEffect(EffectId effect) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;

  // An empty path loads no track.
  void playBackgroundMusic(const std::string& path, bool looped) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override { return musicLoaded_ && !musicPaused_; }

 protected:
  void applyBackgroundMusicVolume(float volume) override;
  void applyEffectsVolume(float volume) override;

  // Unloads the track as if it had played to its end.
  void endMusic();

 private:
  bool musicLoaded_ = false;
  bool musicPaused_ = false;
};

}  // namespace roost
