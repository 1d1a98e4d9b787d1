/*
 * Appends an AudioCall to calls_ through record() for each request made to the engine, so tests
 * can compare the list or print it through the stream operator. The music methods also run the
 * silent base's version, which holds the loaded and paused state that isBackgroundMusicPlaying()
 * reads. Effects have no playing state here: lastEffect_ only numbers them.
 */
#include "engine/audio/RecordingAudioEngine.h"

#include <ostream>

namespace roost {

const char* audioOperationName(AudioOperation operation) {
  switch (operation) {
    case AudioOperation::PreloadEffect:
      return "PreloadEffect";
    case AudioOperation::PlayEffect:
      return "PlayEffect";
    case AudioOperation::StopEffect:
      return "StopEffect";
    case AudioOperation::PauseEffect:
      return "PauseEffect";
    case AudioOperation::ResumeEffect:
      return "ResumeEffect";
    case AudioOperation::StopAllEffects:
      return "StopAllEffects";
    case AudioOperation::PauseAllEffects:
      return "PauseAllEffects";
    case AudioOperation::ResumeAllEffects:
      return "ResumeAllEffects";
    case AudioOperation::PlayMusic:
      return "PlayMusic";
    case AudioOperation::StopMusic:
      return "StopMusic";
    case AudioOperation::PauseMusic:
      return "PauseMusic";
    case AudioOperation::ResumeMusic:
      return "ResumeMusic";
    case AudioOperation::SetMusicVolume:
      return "SetMusicVolume";
    case AudioOperation::SetEffectsVolume:
      return "SetEffectsVolume";
  }
  // The switch has no default, so compilers can warn when a new enumerator lacks a case; a value
  // without one ends up here.
  return "?";
}

bool AudioCall::operator==(const AudioCall& other) const {
  // Volumes are compared exactly, without tolerance. The effect id counts too: an expected
  // PlayEffect left with the default kNoEffect does not equal a recorded one, which carries the id
  // it was given.
  return operation == other.operation && path == other.path && looped == other.looped &&
         volume == other.volume && effect == other.effect;
}

std::ostream& operator<<(std::ostream& out, const AudioCall& call) {
  return out << audioOperationName(call.operation) << "{path=\"" << call.path
             << "\" looped=" << call.looped << " volume=" << call.volume
             << " effect=" << call.effect << "}";
}

std::vector<std::string> RecordingAudioEngine::pathsOf(AudioOperation operation) const {
  std::vector<std::string> paths;
  for (const auto& call : calls_) {
    // Repeated paths are kept, and operations recorded without a path yield empty strings: two
    // StopEffect calls give two of them.
    if (call.operation == operation) paths.push_back(call.path);
  }
  return paths;
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
  record({AudioOperation::PreloadEffect, path});
}

AudioEngine::EffectId RecordingAudioEngine::playEffect(const std::string& path, bool looped) {
  // The counter steps over kNoEffect should it ever come round to it, so a played effect is never
  // answered with that value. clearCalls() does not reset it: after plays 1 and 2 and a clear, the
  // next id is 3.
  if (++lastEffect_ == kNoEffect) ++lastEffect_;
  record({AudioOperation::PlayEffect, path, looped, 0.0f, lastEffect_});
  return lastEffect_;
}

void RecordingAudioEngine::stopEffect(EffectId effect) {
  // The id is recorded as given, even if no play ever answered it.
  record({AudioOperation::StopEffect, "", false, 0.0f, effect});
}

void RecordingAudioEngine::pauseEffect(EffectId effect) {
  record({AudioOperation::PauseEffect, "", false, 0.0f, effect});
}

void RecordingAudioEngine::resumeEffect(EffectId effect) {
  record({AudioOperation::ResumeEffect, "", false, 0.0f, effect});
}

void RecordingAudioEngine::stopAllEffects() {
  record({AudioOperation::StopAllEffects});
}
void RecordingAudioEngine::pauseAllEffects() {
  record({AudioOperation::PauseAllEffects});
}
void RecordingAudioEngine::resumeAllEffects() {
  record({AudioOperation::ResumeAllEffects});
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool looped) {
  record({AudioOperation::PlayMusic, path, looped});
  // Without this call isBackgroundMusicPlaying() would not see the new track. The base ignores
  // `looped`, so an unlooped track also plays on until it is stopped, paused or finished.
  SilentAudioEngine::playBackgroundMusic(path, looped);
}

void RecordingAudioEngine::stopBackgroundMusic() {
  record({AudioOperation::StopMusic});
  SilentAudioEngine::stopBackgroundMusic();
}

void RecordingAudioEngine::pauseBackgroundMusic() {
  // Recorded even when no track is loaded, in which case the base state stays as it was.
  record({AudioOperation::PauseMusic});
  SilentAudioEngine::pauseBackgroundMusic();
}

void RecordingAudioEngine::resumeBackgroundMusic() {
  record({AudioOperation::ResumeMusic});
  SilentAudioEngine::resumeBackgroundMusic();
}

void RecordingAudioEngine::applyBackgroundMusicVolume(float volume) {
  record({AudioOperation::SetMusicVolume, "", false, volume});
}

void RecordingAudioEngine::applyEffectsVolume(float volume) {
  record({AudioOperation::SetEffectsVolume, "", false, volume});
}

}  // namespace roost
