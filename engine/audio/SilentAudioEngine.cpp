/*
 * Models a background track with two flags, loaded and paused, and ignores everything else. A
 * track is paused only while it is loaded, and each method below keeps it so.
 */
#include "engine/audio/SilentAudioEngine.h"

namespace roost {

void SilentAudioEngine::preloadEffect(const std::string& /*path*/) {}

AudioEngine::EffectId SilentAudioEngine::playEffect(const std::string& /*path*/, bool /*looped*/) {
  return kNoEffect;
}

void SilentAudioEngine::stopEffect(EffectId /*effect*/) {}
void SilentAudioEngine::pauseEffect(EffectId /*effect*/) {}
void SilentAudioEngine::resumeEffect(EffectId /*effect*/) {}
void SilentAudioEngine::stopAllEffects() {}
void SilentAudioEngine::pauseAllEffects() {}
void SilentAudioEngine::resumeAllEffects() {}

void SilentAudioEngine::playBackgroundMusic(const std::string& path, bool /*looped*/) {
  // An empty path also drops the track loaded before.
  musicLoaded_ = !path.empty();
  musicPaused_ = false;
}

void SilentAudioEngine::stopBackgroundMusic() {
  endMusic();
}

void SilentAudioEngine::pauseBackgroundMusic() {
  // Without a track this leaves the flag false, so pausing nothing has no effect.
  musicPaused_ = musicLoaded_;
}

void SilentAudioEngine::resumeBackgroundMusic() {
  musicPaused_ = false;
}

void SilentAudioEngine::applyBackgroundMusicVolume(float /*volume*/) {}
void SilentAudioEngine::applyEffectsVolume(float /*volume*/) {}

void SilentAudioEngine::endMusic() {
  musicLoaded_ = false;
  musicPaused_ = false;
}

}  // namespace roost
