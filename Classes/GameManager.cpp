/*
 * Moves the game between menu, tutorial and round, and settles rounds that ended or were left
 * saved. Requests end in runScene(scene, resume), which builds the scene, restores or counts a
 * waiting round and only then hands the scene to the director inside a fade. Counting uses the
 * saved round and coin rate of the current mode, so the tutorial flag must be right by then.
 */
#include "GameManager.h"

#include "CountedRound.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "MenuScene.h"
#include "PlayTotals.h"
#include "Score.h"
#include "TutorialScene.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"

namespace {

constexpr const char* kSource = "Classes/GameManager";

bool isScene(int scene) {
  return scene >= SCENE_MENU && scene <= SCENE_GAME;
}

bool sceneChangeUnderWay(const char* request) {
  if (!roost::Director::current()->isInTransition()) return false;
  roost::log("GameManager: %s while a scene change is fading is ignored", request);
  return true;
}

}  // namespace

GameManager* GameManager::create() {
  return roost::finishCreate(new GameManager(), true);
}

roost::Scene* GameManager::getSceneToRun(int scene) {
  switch (scene) {
    case SCENE_MENU:
      return MenuScene::create();
    case SCENE_TUTORIAL:
      return TutorialScene::create();
    case SCENE_GAME:
      return GameScene::create();
    default:
      ROOST_CHECK(false, kSource, "getSceneToRun");
      return nullptr;
  }
}

void GameManager::runScene(int scene) {
  // restartScene comes through here too, so replaying a round while getTutored() is false also
  // leads to the tutorial.
  if (scene == SCENE_GAME && !globals::gameSetting()->getTutored()) {
    runScene(SCENE_TUTORIAL, false);
    return;
  }
  runScene(scene, false);
}

void GameManager::runScene(int scene, bool resume) {
  if (sceneChangeUnderWay("runScene")) return;
  if (!ROOST_CHECK(isScene(scene), kSource, "runScene")) return;
  roost::Scene* next = getSceneToRun(scene);
  if (!next) {
    roost::logError("GameManager: scene %d could not be built", scene);
    return;
  }
  // Asked after the scene is built: a new scene sets the tutorial flag, which
  // decides the mode whose saved round this is.
  auto* round = dynamic_cast<GameScene*>(next);
  if (round && globals::gameState()->loadable()) {
    if (resume) {
      round->load();
    } else {
      // GameState keeps one round per mode, so the new round's first save() would overwrite the
      // old one before it was counted.
      lastRoundOver();
    }
  }
  roost::Director* director = roost::Director::current();
  roost::Scene* fade = roost::TransitionFade::create(kFadeDuration, next, {0, 0, 0});
  if (director->getRunningScene()) {
    director->replaceScene(fade);
  } else {
    director->runWithScene(fade);
  }
}

void GameManager::restartScene() {
  if (sceneChangeUnderWay("restartScene")) return;
  roost::Scene* running = roost::Director::current()->getRunningScene();
  if (!ROOST_CHECK(running != nullptr, kSource, "restartScene")) return;
  if (dynamic_cast<GameScene*>(running)) {
    runScene(SCENE_GAME);
  } else if (dynamic_cast<TutorialScene*>(running)) {
    runScene(SCENE_TUTORIAL);
  } else {
    ROOST_CHECK(false, kSource, "restartScene");
  }
}

void GameManager::roundOverWithScore(float score) {
  // In classic mode a score of 1000 adds a round with 5 coins; a zero, negative or NaN score adds
  // one with 0.
  if (!globals::tutorial()) globals::playTotals()->addRound(score > 0 ? MONEY_FOR_SCORE(score) : 0);
  if (score > 0) {
    CountedRound::count(score);
    return;
  }
  globals::gameState()->clear();
  // Negative and NaN scores both get here, since NaN fails the test above and also differs from 0.
  if (score != 0) {
    roost::logWarning("GameManager: a round score of %f counts as 0", static_cast<double>(score));
  }
}

void GameManager::lastRoundOver() {
  GameState* state = globals::gameState();
  if (!state->loadable()) return;
  // loadable() has found all four lists filled, so getScore() is not null here.
  roundOverWithScore(state->getScore()->getValue());
}
