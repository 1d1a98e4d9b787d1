#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioEngine.h"

// Sound through the Java host: every call goes through the Java bridge to the
// static methods of "org/morrow/HostAudio", which hand it to the player the app
// installed (on a phone, SoundPool for the effects and MediaPlayer for the
// track). Paths go over as the game names them, relative to the resources.
//
// Used on the host's rendering thread only, the engine's main thread: the Java
// side keeps its state for that thread too.
//
// As the desktop's engine: an effect is loaded on its first use (or preload)
// and kept; one that cannot be loaded is logged at each attempt and does not
// play (kNoEffect). A track that cannot be loaded is logged and leaves no
// track. Effect ids are the Java player's, 0 meaning it did not play. Whether
// the track plays is asked of the player, which knows when it has ended.
class JavaAudioEngine : public roost::AudioEngine {
 public:
  // The engine when the Java side has a player installed; null otherwise (no
  // such class, or no player), and the host stays silent.
  static std::unique_ptr<JavaAudioEngine> open();
  // Releases what the player holds: nothing sounds after this engine.
  ~JavaAudioEngine() override;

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
  bool isBackgroundMusicPlaying() const override;

 protected:
  void applyBackgroundMusicVolume(float volume) override;
  void applyEffectsVolume(float volume) override;

 private:
  JavaAudioEngine();
  // Loads the effect unless it is loaded already; false (logged) when it cannot be.
  bool loadEffect(const std::string& path);

  std::set<std::string> loadedEffects_;
};
