#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioManager.h"
#include "DesktopApp.h"
#include "Globals.h"
#include "ImageCompare.h"
#include "RenderFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Director.h"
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

}  // namespace
