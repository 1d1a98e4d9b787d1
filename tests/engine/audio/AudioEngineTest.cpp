/*
 * Checks the shared engine slot and the two engines that make no sound: one that only tracks
 * whether music would be playing, and one that writes down the calls made to it so that tests can
 * compare them. The first test swaps engines through setCurrent, which hands back the engine it
 * replaces, and so has to put the old one back at the end. The other tests work on local engines
 * and leave the shared slot alone.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/audio/SilentAudioEngine.h"

namespace roost {
namespace {

TEST(AudioEngineTest, TheCurrentEngineIsSilentUntilOneIsInstalled) {
  // Kept only for comparing addresses. The unique_ptr below takes ownership, and after the second
  // swap `replaced` keeps the engine alive until the test ends.
  auto* recording = new RecordingAudioEngine;
  auto previous = AudioEngine::setCurrent(std::unique_ptr<AudioEngine>(recording));
  ASSERT_NE(dynamic_cast<SilentAudioEngine*>(previous.get()), nullptr);
  EXPECT_EQ(&AudioEngine::current(), recording);

  // Null installs a fresh silent engine and hands back the one it replaces.
  auto replaced = AudioEngine::setCurrent(nullptr);
  EXPECT_EQ(replaced.get(), recording);
  EXPECT_NE(dynamic_cast<SilentAudioEngine*>(&AudioEngine::current()), nullptr);
  EXPECT_NE(&AudioEngine::current(), recording);

  // Restores the engine found at the start, so that later tests in the same process find the slot
  // unchanged.
  AudioEngine::setCurrent(std::move(previous));
}

// Without sound a started track plays until it is stopped or paused: a caller
// that starts the next track when one ends must not start one at every check.
TEST(AudioEngineTest, SilentMusicPlaysUntilStoppedOrPaused) {
  SilentAudioEngine silent;
  EXPECT_FALSE(silent.isBackgroundMusicPlaying());
  silent.playBackgroundMusic("Sounds/a.ogg", false);
  EXPECT_TRUE(silent.isBackgroundMusicPlaying());
  silent.pauseBackgroundMusic();
  EXPECT_FALSE(silent.isBackgroundMusicPlaying());
  silent.resumeBackgroundMusic();
  EXPECT_TRUE(silent.isBackgroundMusicPlaying());
  // Pausing keeps the track but stopping forgets it, so the resume that follows has nothing to
  // bring back.
  silent.stopBackgroundMusic();
  silent.resumeBackgroundMusic();
  EXPECT_FALSE(silent.isBackgroundMusicPlaying());
  silent.playBackgroundMusic("", false);
  EXPECT_FALSE(silent.isBackgroundMusicPlaying()) << "an empty path is no track";
  EXPECT_EQ(silent.playEffect("Sounds/b.ogg", false), AudioEngine::kNoEffect);
}

TEST(AudioEngineTest, RecordingKeepsTheCallsInOrderWithClampedVolumes) {
  RecordingAudioEngine recording;
  recording.preloadEffect("Sounds/b.ogg");
  const auto first = recording.playEffect("Sounds/b.ogg", true);
  const auto second = recording.playEffect("Sounds/c.ogg", false);
  recording.stopEffect(first);
  recording.playBackgroundMusic("Sounds/a.ogg", false);
  recording.setBackgroundMusicVolume(2.0f);
  recording.setEffectsVolume(0.5f);

  using Op = AudioOperation;
  // The volume of 2.0 is recorded as 1.0. Effect ids count up from 1 in the order of play and a
  // preload uses none, so stopping `first` is recorded with id 1.
  const std::vector<AudioCall> expected = {
      {Op::PreloadEffect, "Sounds/b.ogg"},
      {Op::PlayEffect, "Sounds/b.ogg", true, 0.0f, 1},
      {Op::PlayEffect, "Sounds/c.ogg", false, 0.0f, 2},
      {Op::StopEffect, "", false, 0.0f, 1},
      {Op::PlayMusic, "Sounds/a.ogg"},
      {Op::SetMusicVolume, "", false, 1.0f},
      {Op::SetEffectsVolume, "", false, 0.5f},
  };
  EXPECT_EQ(recording.calls(), expected);
  EXPECT_EQ(second, 2u);
  EXPECT_EQ(recording.getBackgroundMusicVolume(), 1.0f);

  EXPECT_TRUE(recording.isBackgroundMusicPlaying());
  recording.finishMusic();
  EXPECT_FALSE(recording.isBackgroundMusicPlaying());
  EXPECT_EQ(recording.calls().size(), expected.size()) << "the end of a track is no call";
}

}  // namespace
}  // namespace roost
