#include "TutorialLayer.h"

#include "GOReminder.h"
#include "GameManager.h"
#include "GameSetting.h"
#include "Globals.h"

TutorialLayer* TutorialLayer::create() {
  auto* layer = new TutorialLayer();
  return roost::finishCreate(layer, layer->init());
}

bool TutorialLayer::init() {
  if (!GameLayer::init()) return false;
  globals::gameSetting()->setTutored(true);
  return true;
}

void TutorialLayer::clockDidTimeUp(GOClock* /*clock*/) {
  getReminder()->stopRemind();
  pause();
  globals::gameManager()->runScene(SCENE_GAME);
}
