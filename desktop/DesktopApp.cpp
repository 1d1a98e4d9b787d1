/*
 * Chooses the audio engine and the first scene around the base class's launch. Sound is set up
 * before the base launch continues, and the destructor undoes it only if this object did so.
 */
#include "DesktopApp.h"

#include "AutoPlayer.h"
#include "DemoScene.h"
#include "Options.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/DeferredAudioEngine.h"
#include "engine/audio/SdlMixerAudioEngine.h"
#include "engine/scene/Director.h"

DesktopApp::~DesktopApp() {
  if (soundOpened_) roost::AudioEngine::setCurrent(nullptr);
}

bool DesktopApp::applicationDidFinishLaunching() {
  if (sound_ == Sound::On && !soundOpened_) {
    // Opened beside the first frames, not before them; a silent engine when no
    // device opens: the game runs on without sound.
    roost::AudioEngine::setCurrent(
        roost::DeferredAudioEngine::open([] { return roost::SdlMixerAudioEngine::open(); }));
    // Records that an engine was installed, not that a device opened, so the destructor resets it
    // either way.
    soundOpened_ = true;
  }
  return GameApp::applicationDidFinishLaunching();
}

bool DesktopApp::runFirstScene() {
  if (opening_ == Opening::Menu) return GameApp::runFirstScene();
  DemoScene* demo = DemoScene::create({static_cast<uint64_t>(getSeed())});
  // False tells the caller that no scene was started.
  if (!demo) return false;
  roost::Director::current()->runWithScene(demo);
  return true;
}

// Null without autoplay; otherwise only the moves per round differ from the finger-speed settings.
std::unique_ptr<AutoPlayer> makeAutoPlayer(const DesktopOptions& options) {
  if (!options.autoplay) return nullptr;
  AutoPlayer::Settings settings = AutoPlayer::atFingerSpeed();
  settings.movesPerRound = options.autoplayMoves;
  return std::make_unique<AutoPlayer>(settings);
}
