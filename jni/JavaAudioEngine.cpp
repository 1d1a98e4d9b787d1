/*
 * Plays effects and music by forwarding each request to static methods of one Java class through
 * the JavaBridge helpers. `open` makes an engine only when the host reports a player; construction
 * then pushes the current volumes to Java, and destruction releases the player. Playing an effect
 * loads it first if need be, so preloading is optional. Load requests answer a status number,
 * which becomes a reason in the log when it means failure.
 */
#include "JavaAudioEngine.h"

#include "JavaBridge.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kAudioClass = "org/morrow/HostAudio";

// The Java player's answers to a load (HostAudio.LOADED and the others).
constexpr int kLoaded = 0;
constexpr int kNoSuchFile = 1;

// Why a load failed, in the words of the desktop's engine; null when it did not.
const char* loadFailure(std::optional<int> status) {
  // An empty optional equals no number, so a missing answer passes both comparisons and is caught
  // by the `!status` test; a status of 2, say, reaches the last line.
  if (status == kLoaded) return nullptr;
  if (status == kNoSuchFile) return "no such file";
  if (!status) return "the host did not answer";
  return "the host cannot play it";
}

void callVoid(const char* name, const roost::java::Arguments& arguments = {}) {
  roost::java::callStaticVoidWith(kAudioClass, name, arguments);
}

int effectArgument(roost::AudioEngine::EffectId effect) {
  return static_cast<int>(effect);
}

}  // namespace

std::unique_ptr<JavaAudioEngine> JavaAudioEngine::open() {
  // No answer counts as no player, so callers must be ready for null in both cases.
  if (!roost::java::callStaticBooleanWith(kAudioClass, "hasPlayer", {}).value_or(false)) {
    roost::log("JavaAudioEngine: the host has no sound player; staying silent");
    return nullptr;
  }
  return std::unique_ptr<JavaAudioEngine>(new JavaAudioEngine());
}

JavaAudioEngine::JavaAudioEngine() {
  // The player may hold other volumes from an engine before this one.
  applyBackgroundMusicVolume(getBackgroundMusicVolume());
  applyEffectsVolume(getEffectsVolume());
}

JavaAudioEngine::~JavaAudioEngine() {
  callVoid("release");
}

bool JavaAudioEngine::loadEffect(const std::string& path) {
  if (loadedEffects_.count(path) > 0) return true;
  const char* failure =
      loadFailure(roost::java::callStaticIntWith(kAudioClass, "preloadEffect", {path}));
  if (failure) {
    roost::logWarning("JavaAudioEngine: cannot load effect %s: %s", path.c_str(), failure);
    return false;
  }
  // Only successes are recorded: a path that failed is tried, and logged, again on the next call,
  // while a loaded one returns early without a call into Java.
  loadedEffects_.insert(path);
  return true;
}

void JavaAudioEngine::preloadEffect(const std::string& path) {
  loadEffect(path);
}

roost::AudioEngine::EffectId JavaAudioEngine::playEffect(const std::string& path, bool looped) {
  if (!loadEffect(path)) return kNoEffect;
  const int effect =
      roost::java::callStaticIntWith(kAudioClass, "playEffect", {path, looped}).value_or(0);
  // Only positive answers are ids: 7 is returned as effect 7, while 0, -1 or no answer gives
  // `kNoEffect`, which the stop, pause and resume calls ignore.
  return effect > 0 ? static_cast<EffectId>(effect) : kNoEffect;
}

void JavaAudioEngine::stopEffect(EffectId effect) {
  if (effect != kNoEffect) callVoid("stopEffect", {effectArgument(effect)});
}

void JavaAudioEngine::pauseEffect(EffectId effect) {
  if (effect != kNoEffect) callVoid("pauseEffect", {effectArgument(effect)});
}

void JavaAudioEngine::resumeEffect(EffectId effect) {
  if (effect != kNoEffect) callVoid("resumeEffect", {effectArgument(effect)});
}

void JavaAudioEngine::stopAllEffects() {
  callVoid("stopAllEffects");
}

void JavaAudioEngine::pauseAllEffects() {
  callVoid("pauseAllEffects");
}

void JavaAudioEngine::resumeAllEffects() {
  callVoid("resumeAllEffects");
}

void JavaAudioEngine::playBackgroundMusic(const std::string& path, bool looped) {
  // Loading and starting are one request here, and nothing is remembered between calls. A failure
  // reaches the log but not the caller.
  const char* failure = loadFailure(
      roost::java::callStaticIntWith(kAudioClass, "playBackgroundMusic", {path, looped}));
  if (failure) {
    roost::logWarning("JavaAudioEngine: cannot load music %s: %s", path.c_str(), failure);
  }
}

void JavaAudioEngine::stopBackgroundMusic() {
  callVoid("stopBackgroundMusic");
}

void JavaAudioEngine::pauseBackgroundMusic() {
  callVoid("pauseBackgroundMusic");
}

void JavaAudioEngine::resumeBackgroundMusic() {
  callVoid("resumeBackgroundMusic");
}

bool JavaAudioEngine::isBackgroundMusicPlaying() const {
  // Without an answer from the host, music counts as not playing.
  return roost::java::callStaticBooleanWith(kAudioClass, "isBackgroundMusicPlaying", {})
      .value_or(false);
}

void JavaAudioEngine::applyBackgroundMusicVolume(float volume) {
  callVoid("setBackgroundMusicVolume", {volume});
}

// The value is passed on as it comes, with no clamping here.
void JavaAudioEngine::applyEffectsVolume(float volume) {
  callVoid("setEffectsVolume", {volume});
}
