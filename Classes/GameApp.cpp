/*
 * Maps the host's surface and life-cycle events onto the engine and the running scene. The first
 * surfaceCreated makes and launches the application, and launch ends by handing over the first
 * scene; later surfaces only reload what is drawn. Background and foreground mirror each other for
 * animation and music, while a paused round stays paused.
 */
#include "GameApp.h"

#include "AudioManager.h"
#include "CountedRound.h"
#include "GameManager.h"
#include "Globals.h"
#include "HostBridge.h"
#include "Localization.h"
#include "Pausable.h"
#include "Random.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

bool GameApp::applicationDidFinishLaunching() {
  // Before anything reads the save files: a round whose count a kill cut short
  // is counted to its end.
  CountedRound::completeLeftOver();
  roost::Director* director = roost::Director::current();
  director->getView().setDesignResolutionSize({800, 480}, roost::ResolutionPolicy::ShowAll);
  if (seed_) {
    // Kept and logged in both branches, so that passing a logged seed back in repeats the random
    // sequence.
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
  // The cast gives null for no running scene as well as for one that is not Pausable.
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

bool GameApp::surfaceCreated(int width, int height, std::unique_ptr<GameApp>& app) {
  if (!app) {
    // Set before run(), since launch fits the design resolution to this size: 1920 × 1080 scales
    // 800 × 480 by 2.25, the smaller of 2.4 and 2.25.
    roost::Director::current()->getView().setFrameSize(
        {static_cast<float>(width), static_cast<float>(height)});
    app = std::make_unique<GameApp>();
    return app->run();
  }
  roost::Renderer* renderer = roost::Renderer::current();
  // No renderer means nothing to reload, which counts as success.
  const bool reloaded = !renderer || renderer->reloadAfterContextLoss();
  roost::NotificationCenter::current().postNotification(AudioManager::kForegroundNotification);
  return reloaded;
}
