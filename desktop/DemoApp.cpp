#include "DemoApp.h"

#include "DemoScene.h"
#include "Random.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

bool DemoApp::applicationDidFinishLaunching() {
  roost::Director* director = roost::Director::getInstance();
  director->getView().setDesignResolutionSize({800, 480}, roost::ResolutionPolicy::ShowAll);
  if (seed_) {
    util::seedRandom(*seed_);
    roost::log("random seed %ld (given)", *seed_);
  } else {
    roost::log("random seed %ld", util::seedRandomWithTime());
  }
  DemoScene* scene = DemoScene::create();
  if (!scene) return false;
  director->runWithScene(scene);
  return true;
}

void DemoApp::applicationDidEnterBackground() {
  roost::log("DemoApp: in the background, drawing stopped");
  roost::Director::getInstance()->stopAnimation();
}

void DemoApp::applicationWillEnterForeground() {
  roost::log("DemoApp: back in the foreground, drawing again");
  roost::Director::getInstance()->startAnimation();
}
