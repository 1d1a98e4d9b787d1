/*
 * Builds the menu scene around one new layer; when that layer is missing, init() fails and
 * create() gives null.
 */
#include "MenuScene.h"

#include "Globals.h"
#include "MenuLayer.h"

MenuScene* MenuScene::create() {
  auto* scene = new MenuScene();
  return roost::finishCreate(scene, scene->init());
}

bool MenuScene::init() {
  if (!roost::Scene::init()) return false;
  globals::setTutorial(false);
  layer_ = MenuLayer::create();
  if (!layer_) return false;
  addChild(layer_);
  return true;
}
