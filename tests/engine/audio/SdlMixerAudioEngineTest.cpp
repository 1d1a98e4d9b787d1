/*
 * Runs the SDL_mixer audio engine against SDL's dummy driver and checks what callers can observe:
 * which driver opened, what is playing or paused, the volumes, the effect ids and the log lines.
 * The fixture names the driver in the environment and points the file search paths at a temporary
 * folder of generated waves, both of which must happen before an engine opens and loads a sound.
 * Many expectations ask SDL_mixer directly, so that the engine's own answers are compared with the
 * real channel state. A separate table test covers the decision whether a driver may have a
 * device, using a made-up root folder instead of the machine's own.
 */
#include "engine/audio/SdlMixerAudioEngine.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SilentAudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ScopedEnvironment.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace roost {
namespace {

using testing::ScopedEnvironment;
using testing::TempDir;

// A mono 16-bit PCM wave file of `frames` samples of silence.
std::string silentWave(uint32_t frames) {
  constexpr uint32_t kRate = 22050;
  constexpr uint16_t kBytesPerFrame = 2;
  std::string bytes;
  // Appends the lowest `size` bytes of the value, least significant first, as RIFF files need on a
  // machine of either byte order: put(22050, 4) writes 22 56 00 00 in hexadecimal, since 22050 is
  // 0x5622.
  auto put = [&bytes](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const uint32_t dataSize = frames * kBytesPerFrame;
  bytes += "RIFF";
  // The RIFF size leaves out its own eight-byte header: 4 bytes for "WAVE", 24 for the format
  // block and 8 for the data header make 36. For 400 frames the data is 800 bytes, the field says
  // 836 and the whole file has 844 bytes.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);                      // format block size
  put(1, 2);                       // PCM
  put(1, 2);                       // one channel
  put(kRate, 4);                   // frames per second
  put(kRate * kBytesPerFrame, 4);  // bytes per second
  put(kBytesPerFrame, 2);
  put(16, 2);  // bits per sample
  bytes += "data";
  put(dataSize, 4);
  bytes.append(dataSize, '\0');
  return bytes;
}

// Opens the mixer on SDL's dummy driver, which plays in real time to nowhere, so
// the tests run where there is no sound device. Tracks and effects that must stay
// on are looped: a short one could end between two statements.
class SdlMixerAudioEngineTest : public testing::EngineTest {
 protected:
  // The search paths belong to the shared file system, so they are saved in the initialiser list
  // before the body replaces them, and the destructor puts them back for the tests that follow.
  SdlMixerAudioEngineTest() : savedRoots_(FileSystem::current()->getSearchPaths()) {
    environment.set("SDL_AUDIODRIVER", "dummy");
    dir.write("Sounds/tone.wav", silentWave(400));
    dir.write("Sounds/other.wav", silentWave(300));
    FileSystem::current()->setSearchPaths({dir.path()});
  }
  ~SdlMixerAudioEngineTest() override { FileSystem::current()->setSearchPaths(savedRoots_); }

  // Fails the test unless a mixer engine opened.
  SdlMixerAudioEngine* open() {
    // The new engine is made before the assignment destroys the one held so far. A test that wants
    // to reopen the device must therefore reset `engine` first, or it gets a silent engine. The
    // returned pointer is borrowed from `engine` and is null for a silent one; since EXPECT does
    // not stop a test, callers assert it themselves.
    engine = SdlMixerAudioEngine::open();
    auto* mixer = dynamic_cast<SdlMixerAudioEngine*>(engine.get());
    EXPECT_NE(mixer, nullptr) << "no mixer engine";
    return mixer;
  }

  // Searching backwards from position 0 can match only at the start of a line. It serves messages
  // whose end varies, such as those that close with an error text from SDL.
  bool loggedStartingWith(const std::string& prefix) const {
    for (const auto& line : reports.logLines()) {
      if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  // Members are destroyed in reverse order, so the engine closes before the folder of its sound
  // files and the environment settings go away.
  ScopedEnvironment environment;
  TempDir dir;
  std::unique_ptr<AudioEngine> engine;

 private:
  std::vector<std::string> savedRoots_;
};

TEST_F(SdlMixerAudioEngineTest, OpensTheDriverThatTheEnvironmentNames) {
  SdlMixerAudioEngine* mixer = open();
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->driverName(), "dummy");
  EXPECT_TRUE(reports.logLines().empty());
}

// The name set here replaces the one from the constructor. One line is logged for the driver that
// failed, and the engine that results is still a real mixer engine, not the silent one.
TEST_F(SdlMixerAudioEngineTest, FallsBackToTheDummyDriverWhenTheUsualOneFails) {
  environment.set("SDL_AUDIODRIVER", "no-such-driver");
  SdlMixerAudioEngine* mixer = open();
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->driverName(), "dummy");
  ASSERT_EQ(reports.logLines().size(), 1u);
  EXPECT_TRUE(loggedStartingWith("SdlMixerAudioEngine: no sound device ("));
}

TEST_F(SdlMixerAudioEngineTest, StaysSilentWithOneLogLineWhenNoDriverOpens) {
  environment.set("SDL_AUDIODRIVER", "no-such-driver");
  // The argument takes the place of the dummy driver as the fallback, so both attempts fail here.
  // Even so there is one log line, not one for each attempt.
  engine = SdlMixerAudioEngine::open("no-such-fallback");
  ASSERT_NE(dynamic_cast<SilentAudioEngine*>(engine.get()), nullptr);
  EXPECT_EQ(reports.logLines().size(), 1u);
  EXPECT_EQ(engine->playEffect("Sounds/tone.wav", false), AudioEngine::kNoEffect);

  // The failed attempts left nothing open: the next engine opens as usual.
  environment.set("SDL_AUDIODRIVER", "dummy");
  EXPECT_NE(open(), nullptr);
}

TEST_F(SdlMixerAudioEngineTest, OpensSilentlyWhereverItEndsUp) {
  // SDL's own choice, on a machine with or without a sound card or sound
  // server, whichever sound libraries it has: drivers with no device are not
  // tried, so no sound library prints its failures, and the outcome (a device
  // or silence) is no warning.
  environment.set("SDL_AUDIODRIVER", std::nullopt);
  ::testing::internal::CaptureStderr();
  // Standard error is captured around the opening because sound libraries print there directly,
  // which the recorded reports would not show. The type of the engine is left open, as it depends
  // on the machine.
  engine = SdlMixerAudioEngine::open();
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(written, "");
  EXPECT_TRUE(reports.warnings().empty());
  EXPECT_NE(engine, nullptr);
}

// One question to driverMayHaveDevice: the driver, the files and variables it can find, and the
// expected answer.
struct DeviceCase {
  const char* name;
  const char* driver;
  std::vector<std::string> files;  // made under the root
  bool mayHaveDevice;
  // Folders named by the environment, as paths within the root; the variables
  // that no case names are unset.
  std::vector<std::pair<std::string, std::string>> environment = {};
};

void PrintTo(const DeviceCase& c, std::ostream* out) {
  *out << c.name;
}

class AudioDriverDeviceTest : public testing::EngineTest,
                              public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(AudioDriverDeviceTest, DriversWithoutADeviceAreNotTried) {
  const DeviceCase& c = GetParam();
  TempDir root;
  // The files are empty, so an expected "true" rests on their presence and not on their content.
  for (const std::string& file : c.files) root.write(file, "");
  ScopedEnvironment environment;
  // Clears the variables of the machine that runs the tests before the case sets its own;
  // otherwise a real runtime or configuration folder could change the answer.
  for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PIPEWIRE_CONFIG_DIR"}) {
    environment.set(name, std::nullopt);
  }
  for (const auto& [name, folder] : c.environment) environment.set(name, folder);
  EXPECT_EQ(SdlMixerAudioEngine::driverMayHaveDevice(c.driver, root.path()), c.mayHaveDevice);
}

// Neighbouring cases differ in little, to show what decides. ALSA ends the name of a capture
// device in "c" and of a playback device in "p", so pcmC0D0c alone gives false and pcmC0D3p gives
// true. For PipeWire a socket counts only in the folder that XDG_RUNTIME_DIR names, and
// client.conf counts as configuration while pipewire.conf does not. PulseAudio is expected to be
// tried even with an empty root.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioDriverDeviceTest,
    ::testing::Values(
        DeviceCase{"alsaWithoutCard", "alsa", {}, false},
        DeviceCase{"alsaWithCaptureOnly", "alsa", {"dev/snd/pcmC0D0c", "dev/snd/controlC0"}, false},
        DeviceCase{"alsaWithPlayback", "alsa", {"dev/snd/pcmC0D0c", "dev/snd/pcmC0D3p"}, true},
        DeviceCase{"alsaConfiguredToAServer", "alsa", {"etc/asound.conf"}, true},
        DeviceCase{"alsaConfiguredByTheUser",
                   "alsa",
                   {"home/player/.asoundrc"},
                   true,
                   {{"HOME", "/home/player"}}},
        DeviceCase{"sndioWithoutServerOrCard", "sndio", {}, false},
        DeviceCase{"sndioWithServer", "sndio", {"tmp/sndio/sock0"}, true},
        DeviceCase{"sndioOverAlsa", "sndio", {"dev/snd/pcmC1D0p"}, true},
        DeviceCase{"ossWithoutDevice", "dsp", {}, false},
        DeviceCase{"ossWithDevice", "dsp", {"dev/dsp"}, true},
        DeviceCase{"soundServer", "pulseaudio", {}, true},
        DeviceCase{"pipewireWithoutServerOrConfiguration",
                   "pipewire",
                   {"usr/share/pipewire/pipewire.conf", "run/user/1000/pulse/native"},
                   false,
                   {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"HOME", "/home/player"}}},
        DeviceCase{"pipewireSocketOutsideTheRuntimeFolder",
                   "pipewire",
                   {"run/user/1000/pipewire-0"},
                   false},
        DeviceCase{"pipewireWithServer",
                   "pipewire",
                   {"run/user/1000/pipewire-0"},
                   true,
                   {{"XDG_RUNTIME_DIR", "/run/user/1000"}}},
        DeviceCase{
            "pipewireConfiguredBySystem", "pipewire", {"usr/share/pipewire/client.conf"}, true},
        DeviceCase{
            "pipewireConfiguredByAdministrator", "pipewire", {"etc/pipewire/client.conf"}, true},
        DeviceCase{"pipewireConfiguredByTheUser",
                   "pipewire",
                   {"home/player/.config/pipewire/client.conf"},
                   true,
                   {{"HOME", "/home/player"}}},
        DeviceCase{"pipewireConfiguredInTheUsersConfigFolder",
                   "pipewire",
                   {"home/player/settings/pipewire/client.conf"},
                   true,
                   {{"HOME", "/home/player"}, {"XDG_CONFIG_HOME", "/home/player/settings"}}},
        DeviceCase{"pipewireConfiguredInItsOwnFolder",
                   "pipewire",
                   {"opt/sound/client.conf"},
                   true,
                   {{"PIPEWIRE_CONFIG_DIR", "/opt/sound"}}}),
    testing::CaseName());

TEST_F(SdlMixerAudioEngineTest, OnlyOneEngineHoldsTheDeviceAtATime) {
  ASSERT_NE(open(), nullptr);
  // The second engine is kept in a variable of its own, so the first stays open and holds the
  // device. The caller gets a usable silent engine, not null.
  auto second = SdlMixerAudioEngine::open();
  EXPECT_NE(dynamic_cast<SilentAudioEngine*>(second.get()), nullptr);
  EXPECT_TRUE(loggedStartingWith("SdlMixerAudioEngine: a sound device is open already"));

  // Must come before the call to open(), which would otherwise try the device while the old engine
  // still holds it.
  engine.reset();
  EXPECT_NE(open(), nullptr) << "closing the first engine frees the device";
}

// Walks one engine through play, pause, resume, replace and stop. The order matters: the
// replacement starts from a paused track to show that the pause does not carry over to the new
// one.
TEST_F(SdlMixerAudioEngineTest, APausedTrackCountsAsNotPlaying) {
  SdlMixerAudioEngine* mixer = open();
  ASSERT_NE(mixer, nullptr);
  EXPECT_FALSE(mixer->isBackgroundMusicPlaying());

  mixer->playBackgroundMusic("Sounds/tone.wav", true);
  EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
  mixer->pauseBackgroundMusic();
  EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
  EXPECT_TRUE(Mix_PlayingMusic()) << "the mixer itself still counts it as playing";
  mixer->resumeBackgroundMusic();
  EXPECT_TRUE(mixer->isBackgroundMusicPlaying());

  // A new track replaces a paused one and plays.
  mixer->pauseBackgroundMusic();
  mixer->playBackgroundMusic("Sounds/other.wav", true);
  EXPECT_TRUE(mixer->isBackgroundMusicPlaying());

  mixer->stopBackgroundMusic();
  EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
  mixer->resumeBackgroundMusic();
  EXPECT_FALSE(mixer->isBackgroundMusicPlaying()) << "nothing to resume after a stop";
  EXPECT_TRUE(reports.logLines().empty());
}

// The old track is looped, so it can only have gone quiet because the failed request stopped it.
TEST_F(SdlMixerAudioEngineTest, AMissingTrackStopsTheOldOneAndIsLogged) {
  SdlMixerAudioEngine* mixer = open();
  ASSERT_NE(mixer, nullptr);
  mixer->playBackgroundMusic("Sounds/tone.wav", true);
  mixer->playBackgroundMusic("Sounds/missing.ogg", true);
  EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
  EXPECT_TRUE(
      reports.logged("SdlMixerAudioEngine: cannot load music Sounds/missing.ogg: no such file"));
}

TEST_F(SdlMixerAudioEngineTest, VolumesAreClampedReadBackAndReachTheMixer) {
  SdlMixerAudioEngine* mixer = open();
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->getBackgroundMusicVolume(), 1.0f);
  EXPECT_EQ(mixer->getEffectsVolume(), 1.0f);

  struct Case {
    float set;
    float readBack;
    int mixerLevel;
  };
  // MIX_MAX_VOLUME is 128, so 0.25 becomes level 32, and 0.7 gives 89.6, which must be rounded to
  // 90 and not cut to 89. Values outside 0 to 1 go to the nearer end, and a NaN, which no ordinary
  // range comparison would catch, counts as 0.
  const Case cases[] = {
      {0.25f, 0.25f, MIX_MAX_VOLUME / 4}, {0.7f, 0.7f, 90},
      {1.5f, 1.0f, MIX_MAX_VOLUME},       {-0.5f, 0.0f, 0},
      {std::nanf(""), 0.0f, 0},
  };
  for (const auto& c : cases) {
    mixer->setBackgroundMusicVolume(c.set);
    mixer->setEffectsVolume(c.set);
    // An exact comparison: 0.7 must come back as it was set. Worked back from the mixer's level it
    // would be 90 / 128, about 0.703.
    EXPECT_EQ(mixer->getBackgroundMusicVolume(), c.readBack) << c.set;
    EXPECT_EQ(mixer->getEffectsVolume(), c.readBack) << c.set;
    // An argument of -1 asks SDL_mixer for the level without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), c.mixerLevel) << c.set;
    EXPECT_EQ(Mix_Volume(-1, -1), c.mixerLevel) << c.set << " (average over the channels)";
  }
}

TEST_F(SdlMixerAudioEngineTest, EffectsAreCachedAndAddressedByTheirIds) {
  SdlMixerAudioEngine* mixer = open();
  ASSERT_NE(mixer, nullptr);
  // Preloading the same file twice must leave one cache entry.
  mixer->preloadEffect("Sounds/tone.wav");
  mixer->preloadEffect("Sounds/tone.wav");
  EXPECT_EQ(mixer->cachedEffectCount(), 1u);

  const auto first = mixer->playEffect("Sounds/tone.wav", true);
  const auto second = mixer->playEffect(dir.file("Sounds/tone.wav"), true);
  const auto third = mixer->playEffect("Sounds/other.wav", true);
  EXPECT_EQ(mixer->cachedEffectCount(), 2u) << "a full path names the same cached effect";
  EXPECT_NE(first, AudioEngine::kNoEffect);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  // SDL_mixer counts over all channels when given -1, and a paused channel still counts as
  // playing. That is why pauses are checked through Mix_Paused.
  EXPECT_EQ(Mix_Playing(-1), 3);

  mixer->pauseEffect(second);
  EXPECT_EQ(Mix_Paused(-1), 1);
  mixer->resumeEffect(second);
  EXPECT_EQ(Mix_Paused(-1), 0);

  mixer->stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 2);
  // The id of an effect that is gone addresses nothing, not the next effect that
  // takes over its channel.
  const auto fourth = mixer->playEffect("Sounds/other.wav", true);
  // If an id were just a channel number, these calls would hit the fourth effect, and the counts
  // below would be 2 playing instead of 3.
  mixer->pauseEffect(first);
  mixer->stopEffect(first);
  mixer->stopEffect(AudioEngine::kNoEffect);
  EXPECT_EQ(Mix_Playing(-1), 3);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_NE(fourth, first);

  mixer->pauseAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 3);
  mixer->resumeAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 0);
  mixer->stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(SdlMixerAudioEngineTest, AnEffectThatCannotPlayAnswersNoEffectAndIsLogged) {
  SdlMixerAudioEngine* mixer = open();
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->playEffect("Sounds/missing.wav", false), AudioEngine::kNoEffect);
  EXPECT_TRUE(
      reports.logged("SdlMixerAudioEngine: cannot load effect Sounds/missing.wav: no such file"));
  // A failed load must leave no entry behind in the cache.
  EXPECT_EQ(mixer->cachedEffectCount(), 0u);

  // This file exists, so it gets past the "no such file" answer and fails in decoding. The end of
  // that message is not fixed, hence the check of its start only.
  dir.write("Sounds/broken.wav", "RIFF, but not really");
  EXPECT_EQ(mixer->playEffect("Sounds/broken.wav", false), AudioEngine::kNoEffect);
  EXPECT_TRUE(loggedStartingWith("SdlMixerAudioEngine: cannot load effect Sounds/broken.wav: "));

  reports.clear();
  // Fills every channel with looped effects, so that none comes free before the next request. That
  // request must be refused and must not cut off an effect that plays: the count stays at
  // kChannels.
  for (int i = 0; i < SdlMixerAudioEngine::kChannels; ++i) {
    ASSERT_NE(mixer->playEffect("Sounds/tone.wav", true), AudioEngine::kNoEffect) << i;
  }
  EXPECT_EQ(mixer->playEffect("Sounds/tone.wav", true), AudioEngine::kNoEffect);
  EXPECT_TRUE(loggedStartingWith("SdlMixerAudioEngine: cannot play effect Sounds/tone.wav: "));
  EXPECT_EQ(Mix_Playing(-1), SdlMixerAudioEngine::kChannels);
}

}  // namespace
}  // namespace roost
