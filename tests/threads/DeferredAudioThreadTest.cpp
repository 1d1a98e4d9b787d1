// The sound engine opened on a thread of its own while the game goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/audio/DeferredAudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/scheduler/MainThreadQueue.h"

namespace roost {
namespace {

using ::testing::ElementsAre;

// An opener that waits until the test lets it finish, then answers a
// recording engine whose calls the test can read once it is current.
class GatedOpener {
 public:
  DeferredAudioEngine::Opener opener() {
    return [this]() -> std::unique_ptr<AudioEngine> {
      std::unique_lock<std::mutex> lock(mutex_);
      opened_.wait(lock, [this] { return released_; });
      return std::make_unique<RecordingAudioEngine>();
    };
  }
  void release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool released_ = false;
};

class DeferredAudioThreadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    MainThreadQueue::current().drain();
    AudioEngine::setCurrent(nullptr);
  }

  // Drains the main-thread queue until the opened engine has taken over.
  RecordingAudioEngine* waitForHandOver(const AudioEngine* deferred) {
    while (&AudioEngine::current() == deferred) MainThreadQueue::current().drain();
    return dynamic_cast<RecordingAudioEngine*>(&AudioEngine::current());
  }

  GatedOpener gate;
};

TEST_F(DeferredAudioThreadTest, WhatWasAskedWhileOpeningReachesTheOpenedEngine) {
  AudioEngine* deferred = DeferredAudioEngine::open(gate.opener()).release();
  AudioEngine::setCurrent(std::unique_ptr<AudioEngine>(deferred));
  AudioEngine& sound = AudioEngine::current();
  sound.preloadEffect("Sounds/a.wav");
  sound.setBackgroundMusicVolume(0.25f);
  sound.setEffectsVolume(0.5f);
  sound.playBackgroundMusic("Sounds/track.ogg", false);
  EXPECT_TRUE(sound.isBackgroundMusicPlaying()) << "a started track counts as playing";
  EXPECT_EQ(sound.playEffect("Sounds/b.wav", false), AudioEngine::kNoEffect);
  sound.pauseBackgroundMusic();
  EXPECT_FALSE(sound.isBackgroundMusicPlaying());
  // Nothing is handed over before the device is open.
  MainThreadQueue::current().drain();
  EXPECT_EQ(&AudioEngine::current(), deferred);

  gate.release();
  RecordingAudioEngine* opened = waitForHandOver(deferred);
  ASSERT_NE(opened, nullptr);
  using Op = AudioOperation;
  EXPECT_THAT(opened->calls(), ElementsAre(AudioCall(Op::PreloadEffect, "Sounds/a.wav"),
                                           AudioCall(Op::SetMusicVolume, "", false, 0.25f),
                                           AudioCall(Op::SetEffectsVolume, "", false, 0.5f),
                                           AudioCall(Op::PlayMusic, "Sounds/track.ogg", false),
                                           AudioCall(Op::PauseMusic),
                                           AudioCall(Op::PlayEffect, "Sounds/b.wav", false, 0, 1)));
  EXPECT_FALSE(opened->isBackgroundMusicPlaying());
}

TEST_F(DeferredAudioThreadTest, OnlyTheLastEffectsAreKeptAndAStoppedTrackIsNotStarted) {
  AudioEngine* deferred = DeferredAudioEngine::open(gate.opener()).release();
  AudioEngine::setCurrent(std::unique_ptr<AudioEngine>(deferred));
  AudioEngine& sound = AudioEngine::current();
  for (size_t i = 0; i < DeferredAudioEngine::kKeptEffects + 2; ++i) {
    sound.playEffect("Sounds/" + std::to_string(i) + ".wav", false);
  }
  sound.playBackgroundMusic("Sounds/track.ogg", true);
  sound.stopBackgroundMusic();
  gate.release();
  RecordingAudioEngine* opened = waitForHandOver(deferred);
  ASSERT_NE(opened, nullptr);
  const std::vector<std::string> played = opened->pathsOf(AudioOperation::PlayEffect);
  ASSERT_EQ(played.size(), DeferredAudioEngine::kKeptEffects);
  EXPECT_EQ(played.front(), "Sounds/2.wav");
  EXPECT_TRUE(opened->pathsOf(AudioOperation::PlayMusic).empty());
}

TEST_F(DeferredAudioThreadTest, AnEngineReplacedWhileOpeningNeverTakesOverLater) {
  AudioEngine::setCurrent(DeferredAudioEngine::open(gate.opener()));
  gate.release();
  // The stand-in goes (the app closes, say): it waits for the opening and
  // closes the opened engine itself.
  auto replacement = std::make_unique<RecordingAudioEngine>();
  AudioEngine* kept = replacement.get();
  AudioEngine::setCurrent(std::move(replacement));
  MainThreadQueue::current().drain();
  EXPECT_EQ(&AudioEngine::current(), kept);
}

}  // namespace
}  // namespace roost
