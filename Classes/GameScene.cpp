/*
 * Builds the play layer and hands load and pause on to it; neither checks layer_, because create()
 * gives out a scene only when init() has set it.
 */
#include "GameScene.h"

#include "GameLayer.h"
#include "Globals.h"
#include "PauseLayer.h"

GameScene* GameScene::create() {
  auto* scene = new GameScene();
  return roost::finishCreate(scene, scene->init());
}

bool GameScene::init() {
  if (!roost::Scene::init()) return false;
  globals::setTutorial(false);
  layer_ = GameLayer::create();
  if (!layer_) return false;
  addChild(layer_);
  return true;
}

void GameScene::load() {
  layer_->load();
}

void GameScene::pause() {
  if (layer_->getPaused()) return;
  PauseLayer::openOver(layer_);
}
