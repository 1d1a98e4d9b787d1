#pragma once

#include <memory>
#include <string>

namespace roost {

// Playback of sound effects and one background track.
//
// - Paths are resource paths, resolved by the backend through FileSystem.
// - An effect id names one playing of an effect; 0 (kNoEffect) means it did not
//   play. Ids of effects that have ended are simply ignored by the calls below.
// - A paused track counts as not playing: isBackgroundMusicPlaying() answers
//   whether sound is coming out, which is what the game's shuffle asks.
// - Volumes run from 0 to 1. The engine keeps the last value set (clamped; not a
//   number counts as 0) and answers it exactly, whatever resolution the backend
//   plays at. Both start at 1.
//
// One engine is current for the process at a time. Until one is installed the
// current engine is silent, so that the library runs with no sound at all.
class AudioEngine {
 public:
  using EffectId = unsigned int;
  static constexpr EffectId kNoEffect = 0;

  virtual ~AudioEngine() = default;
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  static AudioEngine& current();
  // Installs `engine` (null installs a fresh silent one) and answers the engine it
  // replaces (never null), so that a test can put it back. References to the old
  // engine stay valid only as long as the caller keeps what is answered.
  static std::unique_ptr<AudioEngine> setCurrent(std::unique_ptr<AudioEngine> engine);

  // Loads an effect ahead of its first playing.
  virtual void preloadEffect(const std::string& path) = 0;
  virtual EffectId playEffect(const std::string& path, bool looped) = 0;
  virtual void stopEffect(EffectId effect) = 0;
  virtual void pauseEffect(EffectId effect) = 0;
  virtual void resumeEffect(EffectId effect) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;

  // Replaces whatever track was loaded, paused or not.
  virtual void playBackgroundMusic(const std::string& path, bool looped) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual bool isBackgroundMusicPlaying() const = 0;

  float getBackgroundMusicVolume() const { return musicVolume_; }
  void setBackgroundMusicVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

  static float clampVolume(float volume);

 protected:
  AudioEngine() = default;

  // Called with the clamped volume once it has been stored.
  virtual void applyBackgroundMusicVolume(float volume) = 0;
  virtual void applyEffectsVolume(float volume) = 0;

 private:
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace roost
