#include "TutorialTestSupport.h"

#include <cmath>

#include "GOButton.h"
#include "GameLayer.h"
#include "Localization.h"
#include "Tutorial.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"

namespace tutorial_test {

namespace {

const char* const kItemKeys[] = {"stop-watch", "cut-tail", "omni-egg"};

}  // namespace

PresentationLayer* PresentationLayer::create() {
  auto* layer = new PresentationLayer();
  return roost::finishCreate(layer, layer->init());
}

PresentationLayer::~PresentationLayer() {
  if (items_) items_->release();
}

bool PresentationLayer::init() {
  if (!TutorialPresentationLayer::init()) return false;
  items_ = roost::Array::create();
  items_->retain();
  roost::Menu* menu = roost::Menu::create();
  for (const char* key : kItemKeys) {
    const std::string name = key;
    GOButton* item = GOButton::create("item-" + name + ".png",
                                      [this, name](GOButton*) { activations_.push_back(name); });
    if (!item) return false;
    items_->addObject(item);
    menu->addChild(item);
  }
  menu->alignItemsVerticallyWithPadding(15);
  menu->setPosition(763, 239);
  getGameLayer()->addChild(menu);
  return true;
}

void PresentationTest::SetUpTestSuite() {
  RoundTest::SetUpTestSuite();
  roost::AutoreleasePool pool;
  roost::TextureCache::current().addImage(TutorialPresentationLayer::kMaskCirclePicture);
}

void PresentationTest::TearDown() {
  if (tutorialScene) tutorialScene->release();
  tutorialScene = nullptr;
  presentation = nullptr;
  RoundTest::TearDown();
  roost::setLanguageOverride(std::nullopt);
  util::resetLocalizationForTests();
}

void PresentationTest::start(roost::LanguageType language) {
  roost::setLanguageOverride(language);
  util::resetLocalizationForTests();
  presentation = PresentationLayer::create();
  ASSERT_NE(presentation, nullptr);
  presentation->setTutorial(Tutorial::create(util::localizedFile(Tutorial::kTextsFile)));
  layer = presentation->getGameLayer();
  layer->setShowReadyGo(false);
  tutorialScene = roost::Scene::create();
  tutorialScene->retain();
  tutorialScene->addChild(presentation);
  roost::Director::current()->runWithScene(tutorialScene);
  host.advanceFrames(1);
  ASSERT_EQ(roost::Director::current()->getRunningScene(), tutorialScene);
  reports.clear();
  markTime();
}

void PresentationTest::advanceTo(float seconds) {
  const auto target =
      markFrame_ + static_cast<uint64_t>(std::lround(seconds / host.getFrameInterval()));
  if (target > host.getFramesRun()) {
    host.advanceFrames(static_cast<int>(target - host.getFramesRun()));
  }
}

std::vector<roost::Node*> PresentationTest::tagged(int tag) const {
  std::vector<roost::Node*> nodes;
  for (roost::Object* child : *presentation->getChildren()) {
    auto* node = static_cast<roost::Node*>(child);
    if (node->getTag() == tag) nodes.push_back(node);
  }
  return nodes;
}

}  // namespace tutorial_test
