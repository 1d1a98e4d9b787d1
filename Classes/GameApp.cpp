#include "GameApp.h"

#include "AudioManager.h"
#include "GameManager.h"
#include "Globals.h"
#include "HostBridge.h"
#include "Localization.h"
#include "Pausable.h"
#include "Random.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

bool GameApp::applicationDidFinishLaunching() {
  roost::Director* director = roost::Director::current();
  director->getView().setDesignResolutionSize({800, 480}, roost::ResolutionPolicy::ShowAll);
  if (seed_) {
    usedSeed_ = *seed_;
    util::seedRandom(usedSeed_);
    roost::log("random seed %ld (given)", usedSeed_);
  } else {
    usedSeed_ = util::seedRandomWithTime();
    roost::log("random seed %ld", usedSeed_);
  }
  AudioManager* audio = globals::audioManager();
  audio->preloadEffects();
  audio->playRandomMusic();
  return runFirstScene();
}

bool GameApp::runFirstScene() {
  globals::gameManager()->runScene(SCENE_MENU);
  return roost::Director::current()->getNextScene() != nullptr;
}

void GameApp::pauseRunningScene() {
  auto* pausable = dynamic_cast<Pausable*>(roost::Director::current()->getRunningScene());
  if (pausable) pausable->pause();
}

void GameApp::applicationDidEnterBackground() {
  pauseRunningScene();
  roost::AudioEngine::current().pauseBackgroundMusic();
  roost::Director::current()->stopAnimation();
}

void GameApp::applicationWillEnterForeground() {
  roost::Director::current()->startAnimation();
  util::checkLanguageChange();
  roost::AudioEngine::current().resumeBackgroundMusic();
  updatePointsWhenInStore();
}
