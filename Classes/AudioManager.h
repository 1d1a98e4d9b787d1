#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace roost {
class Scheduler;
}

// The two volumes that the player chose, from 0 to 1.
struct AudioVolumes {
  float music = 0.7f;
  float effect = 0.7f;
};

// Background music as an endless shuffle, never the same track twice in a row,
// and sound effects played by the names of the sound catalogue, so that game
// code never names sound files. Plays through the current audio engine, looked
// up at each call, so that the engine can be replaced at any time.
//
// The catalogue is a property-list dictionary: "Music", an array of track paths,
// and "Effects", a dictionary from effect name to sound path.
class AudioManager : public roost::Object {
 public:
  using VolumeSource = std::function<AudioVolumes()>;

  // Posted when the drawing context has been made anew (the app is back).
  static constexpr const char* kForegroundNotification = "event_come_to_foreground";

  // `volumes` answers the player's volumes whenever they are to be applied:
  // at creation and each time the app comes back to the foreground. Without one
  // the settings store is read (globals::storedAudioVolumes).
  static AudioManager* create(const std::string& catalogueFile, VolumeSource volumes = {});

  ~AudioManager() override;

  // Loads every effect ahead of its first playing, in ascending order of name.
  void preloadEffects();
  // Starts a track drawn at random (never the last one again) and, the first
  // time, the check that starts the next one when it has ended. With no track in
  // the catalogue it only logs.
  void playRandomMusic();
  // The audio engine's effect id, or -1 when the catalogue has no sound by that name.
  int64_t playEffectWithName(const std::string& name);

  void setMusicVolumn(float volume);
  void setEffectVolumn(float volume);
  // Applies the stored volumes again; the argument is ignored.
  void listenToForeground(roost::Object* object);

  // An index in 0 ... count - 1 that differs from the last one answered while
  // there is another to take: with one track it is always 0. With no tracks it is
  // -1, and the last index stays as it was.
  int randomIndexWithin(int count);
  // The end-of-track check, every half second once music has started.
  void musicCompletionCallback(float elapsed);

  const std::vector<std::string>& getMusicFiles() const { return musicFiles_; }
  const std::map<std::string, std::string>& getEffectFiles() const { return effectFiles_; }

 private:
  explicit AudioManager(VolumeSource volumes);
  bool init(const std::string& catalogueFile);

  bool completionScheduled_ = false;
  roost::Scheduler* scheduler_;
  std::vector<std::string> musicFiles_;
  std::map<std::string, std::string> effectFiles_;  // ordered by name, the preload order
  VolumeSource volumes_;
  int lastMusicIndex_ = -1;
};
