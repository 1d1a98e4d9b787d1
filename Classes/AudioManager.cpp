/*
 * Loads a catalogue of tracks and effects and plays them through the current audio engine. Music
 * keeps itself going: the first play registers a repeating check with the scheduler, and that
 * check draws another track once the engine has gone quiet. Volumes are fetched from a callback at
 * creation and on each foreground notification. Both registrations capture `this`, so the
 * destructor has to undo them.
 */
#include "AudioManager.h"

#include "Globals.h"

#include <utility>

#include "Random.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/PropertyList.h"
#include "engine/scheduler/Scheduler.h"

namespace {

const char* const kCompletionKey = "musicCompletionCallback";
// This also bounds the silence between two tracks to about half a second.
constexpr float kCompletionInterval = 0.5f;

}  // namespace

AudioManager* AudioManager::create(const std::string& catalogueFile, VolumeSource volumes) {
  auto* manager = new AudioManager(std::move(volumes));
  return roost::finishCreate(manager, manager->init(catalogueFile));
}

// The scheduler is fetched once and kept, so the check is later removed from the same scheduler it
// was added to.
AudioManager::AudioManager(VolumeSource volumes)
    : scheduler_(&roost::Scheduler::current()), volumes_(std::move(volumes)) {
  // Calling an empty std::function throws, so a source is put in place before init asks for the
  // volumes.
  if (!volumes_) volumes_ = globals::storedAudioVolumes;
}

bool AudioManager::init(const std::string& catalogueFile) {
  roost::Dictionary* catalogue = roost::PropertyList::dictionaryFromFile(catalogueFile);
  if (auto* music = roost::objectForKey<roost::Array>(catalogue, "Music")) {
    for (roost::Object* track : *music) {
      // Entries that are not strings are left out, so an index into musicFiles_ can differ from
      // the position in the catalogue.
      if (auto* path = dynamic_cast<roost::String*>(track))
        musicFiles_.push_back(path->getString());
    }
  }
  if (auto* effects = roost::objectForKey<roost::Dictionary>(catalogue, "Effects")) {
    for (const auto& [name, file] : *effects) {
      if (auto* path = dynamic_cast<roost::String*>(file)) effectFiles_[name] = path->getString();
    }
  } else {
    roost::logWarning("sound catalogue has no effects: %s", catalogueFile.c_str());
  }

  // The first call is made directly, so the player's volumes are set before anything plays.
  listenToForeground(nullptr);
  roost::NotificationCenter::current().addObserver(
      this, kForegroundNotification, [this](roost::Object* object) { listenToForeground(object); });
  return true;
}

AudioManager::~AudioManager() {
  if (completionScheduled_) scheduler_->unschedule(this, kCompletionKey);
  roost::NotificationCenter::current().removeAllObservers(this);
}

void AudioManager::preloadEffects() {
  auto& engine = roost::AudioEngine::current();
  for (const auto& [name, path] : effectFiles_) {
    if (!path.empty()) engine.preloadEffect(path);
  }
}

int AudioManager::randomIndexWithin(int count) {
  if (count <= 0) return -1;
  // A single track skips the loop, which would otherwise never end once index 0 had been played.
  // With three tracks and 1 played last, draws of 1, 1, 2 answer 2. At first the last index is -1,
  // so any draw is accepted.
  int index = 0;
  if (count > 1) {
    // Terminates: another index than the last one is always there to be drawn.
    do {
      index = util::randomBelow(count);
    } while (index == lastMusicIndex_);
  }
  lastMusicIndex_ = index;
  return index;
}

void AudioManager::playRandomMusic() {
  const int index = randomIndexWithin(static_cast<int>(musicFiles_.size()));
  if (index < 0) {
    roost::logWarning("no music to play");
    return;
  }
  const std::string& path = musicFiles_[static_cast<size_t>(index)];
  roost::log("play random music %d: %s", index, path.c_str());
  // The track is not looped, since its end is what makes the check move on to another.
  roost::AudioEngine::current().playBackgroundMusic(path, false);
  // The check itself calls this method for each later track, so it must be registered just once.
  if (!completionScheduled_) {
    completionScheduled_ = true;
    scheduler_->schedule(
        this, kCompletionKey, [this](float elapsed) { musicCompletionCallback(elapsed); },
        kCompletionInterval, roost::Scheduler::kRepeatForever, 0.0f, false);
  }
}

void AudioManager::musicCompletionCallback(float /*elapsed*/) {
  // A paused track counts as ended too; while the app is in the background,
  // where music is paused, the scheduler stands still and this does not run.
  if (!roost::AudioEngine::current().isBackgroundMusicPlaying()) playRandomMusic();
}

int64_t AudioManager::playEffectWithName(const std::string& name) {
  // Uses find because operator[] would add every unknown name to the map. A name with an empty
  // path counts as unknown too.
  auto found = effectFiles_.find(name);
  if (found == effectFiles_.end() || found->second.empty()) {
    roost::logWarning("effect not exist: %s", name.c_str());
    return -1;
  }
  return roost::AudioEngine::current().playEffect(found->second, false);
}

void AudioManager::setMusicVolumn(float volume) {
  roost::AudioEngine::current().setBackgroundMusicVolume(volume);
}

void AudioManager::setEffectVolumn(float volume) {
  roost::AudioEngine::current().setEffectsVolume(volume);
}

void AudioManager::listenToForeground(roost::Object* /*object*/) {
  // The source is asked anew each time, so volumes changed since the last call take effect.
  const AudioVolumes volumes = volumes_();
  setMusicVolumn(volumes.music);
  setEffectVolumn(volumes.effect);
}
