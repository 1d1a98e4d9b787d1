/*
 * Holds the process's current engine and the volume rules shared by the backends. The engine lives
 * in one owning slot, which is filled with a silent engine on first use if nothing has been
 * installed.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/SilentAudioEngine.h"

namespace roost {

namespace {

std::unique_ptr<AudioEngine>& installedEngine() {
  // Built on the first call, so it does not depend on the order in which static objects are set
  // up.
  static std::unique_ptr<AudioEngine> engine;
  return engine;
}

}  // namespace

AudioEngine& AudioEngine::current() {
  auto& engine = installedEngine();
  if (!engine) engine = std::make_unique<SilentAudioEngine>();
  return *engine;
}

std::unique_ptr<AudioEngine> AudioEngine::setCurrent(std::unique_ptr<AudioEngine> engine) {
  if (!engine) engine = std::make_unique<SilentAudioEngine>();
  current();  // so that there is always an engine to hand back
  return std::exchange(installedEngine(), std::move(engine));
}

float AudioEngine::clampVolume(float volume) {
  // Comparisons with NaN are false, so clamp would let it through.
  if (std::isnan(volume)) return 0.0f;
  return std::clamp(volume, 0.0f, 1.0f);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  applyBackgroundMusicVolume(musicVolume_);
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  applyEffectsVolume(effectsVolume_);
}

}  // namespace roost
