#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SilentAudioEngine.h"

namespace roost {

enum class AudioOperation {
  PreloadEffect,
  PlayEffect,
  StopEffect,
  PauseEffect,
  ResumeEffect,
  StopAllEffects,
  PauseAllEffects,
  ResumeAllEffects,
  PlayMusic,
  StopMusic,
  PauseMusic,
  ResumeMusic,
  SetMusicVolume,
  SetEffectsVolume,
};

const char* audioOperationName(AudioOperation operation);

// One call made to a RecordingAudioEngine. Fields that the operation does not
// carry keep their defaults.
struct AudioCall {
  AudioCall() = default;
  AudioCall(AudioOperation op, std::string file = "", bool loop = false, float level = 0.0f,
            AudioEngine::EffectId id = AudioEngine::kNoEffect)
      : operation(op), path(std::move(file)), looped(loop), volume(level), effect(id) {}

  AudioOperation operation = AudioOperation::PlayEffect;
  std::string path;  // effects preloaded or played, music played
  bool looped = false;
  float volume = 0.0f;  // volume settings, as clamped by the engine
  AudioEngine::EffectId effect = AudioEngine::kNoEffect;  // effect answered or addressed

  bool operator==(const AudioCall& other) const;
  bool operator!=(const AudioCall& other) const { return !(*this == other); }
};

std::ostream& operator<<(std::ostream& out, const AudioCall& call);

// A silent engine that keeps every call made to it, in order, for tests and for
// the headless host. Effects get ids 1, 2, 3, ... in the order they are played.
// The track plays until it is stopped, paused or ended with finishMusic().
class RecordingAudioEngine : public SilentAudioEngine {
 public:
  RecordingAudioEngine() = default;

  const std::vector<AudioCall>& calls() const { return calls_; }
  // The paths of the calls of one operation, in order.
  std::vector<std::string> pathsOf(AudioOperation operation) const;
  void clearCalls() { calls_.clear(); }
  // The track comes to its end (recorded as no call).
  void finishMusic() { endMusic(); }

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

 protected:
  void applyBackgroundMusicVolume(float volume) override;
  void applyEffectsVolume(float volume) override;

 private:
  void record(AudioCall call) { calls_.push_back(std::move(call)); }

  std::vector<AudioCall> calls_;
  EffectId lastEffect_ = kNoEffect;
};

}  // namespace roost
