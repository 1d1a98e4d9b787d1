/*
 * Launches the desktop program and handles its moves to and from the background. Launch seeds the
 * random source first, installs the sound engine before the audio manager is used, and builds the
 * scene last. The flag set with the engine tells the destructor whether there is one to take away.
 */
#include "DemoApp.h"

#include "AudioManager.h"
#include "DemoScene.h"
#include "GameScene.h"
#include "Globals.h"
#include "Random.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/DeferredAudioEngine.h"
#include "engine/audio/SdlMixerAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

DemoApp::~DemoApp() {
  if (soundOpened_) roost::AudioEngine::setCurrent(nullptr);
}

bool DemoApp::applicationDidFinishLaunching() {
  roost::Director* director = roost::Director::current();
  director->getView().setDesignResolutionSize({800, 480}, roost::ResolutionPolicy::ShowAll);
  long seed = 0;
  if (seed_) {
    seed = *seed_;
    util::seedRandom(seed);
    roost::log("random seed %ld (given)", seed);
  } else {
    seed = util::seedRandomWithTime();
    roost::log("random seed %ld", seed);
  }
  if (sound_ == Sound::On) {
    // Opened beside the first frames, not before them; a silent engine when no
    // device opens: the game runs on without sound.
    roost::AudioEngine::setCurrent(
        roost::DeferredAudioEngine::open([] { return roost::SdlMixerAudioEngine::open(); }));
    // Set without waiting for the deferred open to succeed, since the engine is installed either
    // way.
    soundOpened_ = true;
  }
  AudioManager* audio = globals::audioManager();
  audio->preloadEffects();
  audio->playRandomMusic();
  roost::Scene* scene = nullptr;
  if (opening_ == Opening::Round) {
    scene = GameScene::create();
  } else {
    // The cast wraps a negative seed: -1 becomes 2^64 - 1, still the same value on each run.
    scene = DemoScene::create({static_cast<uint64_t>(seed)});
  }
  // Without a scene the launch reports failure and the director is given nothing to run.
  if (!scene) return false;
  director->runWithScene(scene);
  return true;
}

void DemoApp::applicationDidEnterBackground() {
  roost::log("DemoApp: in the background, music paused and drawing stopped");
  roost::AudioEngine::current().pauseBackgroundMusic();
  roost::Director::current()->stopAnimation();
}

void DemoApp::applicationWillEnterForeground() {
  roost::log("DemoApp: back in the foreground, drawing again");
  roost::Director::current()->startAnimation();
  roost::AudioEngine::current().resumeBackgroundMusic();
}
