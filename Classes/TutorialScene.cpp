/*
 * Builds the scene in two steps, a bare constructor and then init(), whose false makes create()
 * answer null.
 */
#include "TutorialScene.h"

#include "Globals.h"
#include "TutorialLayer.h"

TutorialScene* TutorialScene::create() {
  auto* scene = new TutorialScene();
  return roost::finishCreate(scene, scene->init());
}

bool TutorialScene::init() {
  if (!roost::Scene::init()) return false;
  globals::setTutorial(true);
  layer_ = TutorialLayer::create();
  if (!layer_) return false;
  addChild(layer_);
  return true;
}
