#include <gtest/gtest.h>

#include "AudioManagerFixture.h"
#include "Globals.h"
#include "engine/events/NotificationCenter.h"

namespace audio_testing {
namespace {

// In a program of its own: the one manager stays for the rest of the process and
// would hear every other test's notifications.
TEST_F(AudioManagerTest, TheGlobalManagerIsMadeOnceFromTheGamesCatalogue) {
  checkObjectLeaks = false;
  writeCatalogue(kTracks);
  AudioManager* manager = globals::audioManager();
  drainPool();
  EXPECT_EQ(globals::audioManager(), manager);
  EXPECT_EQ(manager->getMusicFiles(), kTracks);

  roost::NotificationCenter::current().postNotification(kForeground);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), globals::storedAudioVolumes().music);
  EXPECT_EQ(audio->getEffectsVolume(), globals::storedAudioVolumes().effect);
}

}  // namespace
}  // namespace audio_testing
