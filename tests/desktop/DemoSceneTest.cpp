#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioManager.h"
#include "AutoPlayer.h"
#include "DesktopApp.h"
#include "GameSetting.h"
#include "Globals.h"
#include "ImageCompare.h"
#include "RenderFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace {

using roost::AudioOperation;
using roost::RecordingAudioEngine;

constexpr long kSeed = 7;
constexpr int kFrames = 90;
constexpr roost::Size kScreen{800, 480};

// The desktop program's launch and demo scene, drawn offscreen frame by frame
// as `perch --frames N --seed S` draws them. The sound engine is a recording
// one, installed before the launch (a silent app keeps the current engine).
class DemoSceneTest : public roost::testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    // The audio manager and the settings store live for the process.
    checkObjectLeaks = false;
    ASSERT_TRUE(open(kScreen, kScreen));
    previousAudio_ = roost::AudioEngine::setCurrent(std::make_unique<RecordingAudioEngine>());
    audio = static_cast<RecordingAudioEngine*>(&roost::AudioEngine::current());
    drawDirectorFrames();
  }
  void TearDown() override {
    globals::resetForTests();
    if (previousAudio_) roost::AudioEngine::setCurrent(std::move(previousAudio_));
    RenderTest::TearDown();
  }

  // Launches a fresh demo and runs it; answers its last frame.
  roost::RgbaImage run(long seed, int frames) {
    roost::HeadlessHost host(kScreen);
    DesktopApp app(seed, DesktopApp::Sound::Silent, DesktopApp::Opening::Demo);
    EXPECT_TRUE(host.launch(app));
    host.advanceFrames(frames);
    return readFrame();
  }

  roost::testing::TempDir saves;  // the settings the audio manager reads
  RecordingAudioEngine* audio = nullptr;

 private:
  std::unique_ptr<roost::AudioEngine> previousAudio_;
};

TEST_F(DemoSceneTest, AGivenSeedDrawsTheSameFramesParticlesIncluded) {
  const roost::RgbaImage first = run(kSeed, kFrames);
  const unsigned drawCalls = renderer->getDrawCallsLastFrame();
  EXPECT_GT(drawCalls, 30u);
  const roost::RgbaImage again = run(kSeed, kFrames);
  EXPECT_EQ(roost::testing::compareImages(again, first, 0).differingPixels, 0u);
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), drawCalls);
  EXPECT_TRUE(roost::testing::matchesReference(first, "demo-scene"));
  // Another seed scatters the particles differently.
  EXPECT_GT(roost::testing::compareImages(run(kSeed + 1, kFrames), first, 0).differingPixels, 0u);
}

TEST_F(DemoSceneTest, TheLaunchPreloadsTheEffectsStartsMusicAndButtonsSound) {
  roost::HeadlessHost host(kScreen);
  DesktopApp app(kSeed, DesktopApp::Sound::Silent, DesktopApp::Opening::Demo);
  ASSERT_TRUE(host.launch(app));
  EXPECT_EQ(roost::Director::current()->getView().getDesignResolutionSize(), kScreen);
  const AudioManager* manager = globals::audioManager();
  EXPECT_EQ(audio->pathsOf(AudioOperation::PreloadEffect).size(), manager->getEffectFiles().size());
  ASSERT_EQ(audio->pathsOf(AudioOperation::PlayMusic).size(), 1u);
  host.advanceFrames(2);

  // The first of the menu's two buttons, in the "menu and slider" section.
  audio->clearCalls();
  host.touchDown(1, {664, 258});
  host.touchUp(1, {664, 258});
  host.advanceFrames(1);
  EXPECT_EQ(audio->pathsOf(AudioOperation::PlayEffect),
            std::vector<std::string>{manager->getEffectFiles().at("BUTTON")});
}

// What is shown, and whether the automatic player plays it.
struct RedrawCase {
  const char* name;
  DesktopApp::Opening opening;
  bool played;
};

void PrintTo(const RedrawCase& redraw, std::ostream* out) {
  *out << redraw.name;
}

class PartialRedrawTest : public DemoSceneTest, public ::testing::WithParamInterface<RedrawCase> {};

// Frames drawn only where they differ from the one before show what whole
// frames show: every ninth frame is drawn again whole and compared.
TEST_P(PartialRedrawTest, FramesDrawnWhereTheyChangedEqualWholeFrames) {
  constexpr int kCheckEvery = 9;
  constexpr int kRunFrames = 240;
  roost::Director* director = roost::Director::current();
  renderer->setKeepsLastFrame(true);
  roost::HeadlessHost host(kScreen);
  DesktopApp app(kSeed, DesktopApp::Sound::Silent, GetParam().opening);
  ASSERT_TRUE(host.launch(app));
  // From the menu it taps play at once (the tutorial seen), then plays the round.
  globals::gameSetting()->setTutored(true);
  AutoPlayer player({1, 0, 0, true, 2});
  int partial = 0;
  for (int frame = 0; frame < kRunFrames; ++frame) {
    if (GetParam().played) player.step();
    host.advanceFrames(1);
    if (director->drewLastStep() && renderer->getRedrawnLastFrame() < 1) ++partial;
    if (frame % kCheckEvery != kCheckEvery - 1) continue;
    const roost::RgbaImage drawn = readFrame();
    renderer->setKeepsLastFrame(false);
    renderer->drawScene(director->getRunningScene(), director->getView());
    const roost::RgbaImage whole = readFrame();
    ASSERT_EQ(roost::testing::compareImages(drawn, whole, 0).differingPixels, 0u)
        << "frame " << frame;
    renderer->setKeepsLastFrame(true);
  }
  // Many frames were drawn in part: the wind's leaves, the menu's birds, the
  // clock and the player's moves change a little of the picture at a time.
  EXPECT_GT(partial, kRunFrames / 4);
  if (GetParam().played) {
    EXPECT_GT(player.getMovesPlayed(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PartialRedrawTest,
    ::testing::Values(RedrawCase{"Demo", DesktopApp::Opening::Demo, false},
                      RedrawCase{"MenuAtRest", DesktopApp::Opening::Menu, false},
                      RedrawCase{"RoundPlayed", DesktopApp::Opening::Menu, true}),
    roost::testing::CaseName());

}  // namespace
