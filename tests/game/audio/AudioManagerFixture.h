#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AudioManager.h"
#include "Random.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/scheduler/Scheduler.h"
#include "support/FrameStepper.h"
#include "support/TempDir.h"

namespace audio_testing {

using roost::AudioCall;
using roost::AudioEngine;
using roost::AudioOperation;
using roost::FileSystem;
using roost::RecordingAudioEngine;

using Effects = std::vector<std::pair<std::string, std::string>>;

inline const char* const kCatalogue = "Sounds/sounds.plist";
inline const char* const kForeground = "event_come_to_foreground";
inline constexpr float kCheckInterval = 0.5f;

inline const std::vector<std::string> kTracks = {"Sounds/first.ogg", "Sounds/second.ogg",
                                                 "Sounds/third.ogg"};
inline const Effects kEffects = {
    {"TIP", "Sounds/tip.ogg"},
    {"BUTTON", "Sounds/button.ogg"},
    {"PATH_VANISH", "Sounds/vanish.ogg"},
    {"BONUS", "Sounds/bonus.ogg"},
    {"ITEM", "Sounds/item.ogg"},
    {"EMPTY", ""},
};

inline std::string catalogueXml(const std::vector<std::string>& music, const Effects* effects) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<plist version=\"1.0\"><dict><key>Music</key><array>";
  for (const auto& track : music) xml += "<string>" + track + "</string>";
  // Anything but text in the list of tracks is passed over.
  xml += "<dict/></array>";
  if (effects) {
    xml += "<key>Effects</key><dict>";
    for (const auto& [name, path] : *effects) {
      xml += "<key>" + name + "</key><string>" + path + "</string>";
    }
    xml += "</dict>";
  }
  return xml + "</dict></plist>\n";
}

// A recording audio engine, a catalogue in a temporary resource root, a seeded
// random source and the volumes of a settings store of the test's own. Time runs
// only when the test steps the scheduler; the frame fixture checks that nothing
// stays scheduled once the managers are gone.
class AudioManagerTest : public roost::testing::FrameTest {
 protected:
  AudioManagerTest() : savedRoots_(FileSystem::current()->getSearchPaths()) {
    FileSystem::current()->setSearchPaths({dir.path()});
    auto recording = std::make_unique<RecordingAudioEngine>();
    audio = recording.get();
    previousEngine_ = AudioEngine::setCurrent(std::move(recording));
    util::seedRandom(20240607);
  }
  ~AudioManagerTest() override {
    AudioEngine::setCurrent(std::move(previousEngine_));
    FileSystem::current()->setSearchPaths(savedRoots_);
  }

  void writeCatalogue(const std::vector<std::string>& music, const Effects* effects = &kEffects) {
    dir.write(kCatalogue, catalogueXml(music, effects));
  }

  AudioManager* makeManager() {
    AudioManager* manager = AudioManager::create(kCatalogue, [this] { return stored; });
    audio->clearCalls();
    return manager;
  }

  static void step(float seconds = kCheckInterval) { roost::Scheduler::current().update(seconds); }

  std::vector<std::string> playedTracks() const {
    return audio->pathsOf(AudioOperation::PlayMusic);
  }

  roost::testing::TempDir dir;
  RecordingAudioEngine* audio;
  AudioVolumes stored{0.3f, 0.6f};

 private:
  std::vector<std::string> savedRoots_;
  std::unique_ptr<AudioEngine> previousEngine_;
};

}  // namespace audio_testing
