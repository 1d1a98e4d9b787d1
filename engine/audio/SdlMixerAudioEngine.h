#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace roost {

// Sound through SDL2_mixer: effects are decoded whole into memory, cached by
// resolved path and mixed on a fixed set of channels; the background track is
// streamed from its file.
//
// SDL_mixer keeps one process-wide device, so at most one of these engines is
// open at a time: release the current one before opening another.
class SdlMixerAudioEngine : public AudioEngine {
 public:
  // Effects that can sound at once; one more is refused (kNoEffect, a log line).
  static constexpr int kChannels = 32;

  // Opens the sound device with SDL's usual driver choice (SDL_AUDIODRIVER, then
  // its own order, passing over drivers that have no device here, so that their
  // libraries print nothing) and, where that fails (no sound device, as on build
  // machines), with `fallbackDriver` ("dummy" plays to nowhere in real time;
  // empty: none). When no device can be opened, or one is already open, the
  // answer is a SilentAudioEngine and the reason is logged once (a diagnostic:
  // silence is a normal outcome). Never null.
  static std::unique_ptr<AudioEngine> open(const std::string& fallbackDriver = "dummy");

  // Whether the SDL audio driver `driver` may find a device on the system whose
  // file tree starts at `root` (folders that the environment names are looked
  // for within it): ALSA needs a playback device under dev/snd or a
  // configuration, sndio a server's sockets under tmp/sndio or an ALSA device,
  // OSS ("dsp") dev/dsp, PipeWire its socket in XDG_RUNTIME_DIR or a client
  // configuration; the other sound servers are always worth asking.
  static bool driverMayHaveDevice(const std::string& driver, const std::string& root = "/");

  ~SdlMixerAudioEngine() override;

  // The SDL audio driver in use.
  const std::string& driverName() const { return driverName_; }
  // Effects decoded and kept so far.
  size_t cachedEffectCount() const;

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
  struct Loaded;

  explicit SdlMixerAudioEngine(std::string driverName);
  // The channel still playing (or paused in) this effect, or -1.
  int channelOf(EffectId effect) const;
  void unloadMusic();

  std::string driverName_;
  std::unique_ptr<Loaded> loaded_;
  EffectId lastEffect_ = kNoEffect;
};

}  // namespace roost
