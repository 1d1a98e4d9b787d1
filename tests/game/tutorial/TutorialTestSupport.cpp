/*
 * Builds tutorial scenes on the headless host and steps them frame by frame, with moments given in
 * seconds. A start method sets the language before it creates a layer, then hands scene and layer
 * to runScene, which retains the scene, runs it and sets the mark that advanceTo and
 * secondsSinceMark count from. playTo builds on advanceTo and makes the slides that fall due on
 * the way. TearDown releases the scene before the round fixture's own teardown and resets the
 * language last.
 */
#include "TutorialTestSupport.h"

#include <cmath>

#include "GOButton.h"
#include "GameLayer.h"
#include "Index2i.h"
#include "Localization.h"
#include "ObjectArray.h"
#include "Tutorial.h"
#include "TutorialScene.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"

namespace tutorial_test {

namespace {

// Each key makes a picture name, as in "item-stop-watch.png", and is what a tap adds to
// activations_. The order is also that of getItemArray.
const char* const kItemKeys[] = {"stop-watch", "cut-tail", "omni-egg"};

}  // namespace

const char* languageName(roost::LanguageType language) {
  // Everything but Chinese comes out as "English", which is enough for the two entries of
  // kLanguages.
  return language == roost::LanguageType::Chinese ? "Chinese" : "English";
}

void PrintTo(const Language& language, std::ostream* os) {
  *os << languageName(language.type);
}

roost::Label* labelOf(const roost::Node* panel) {
  // Only direct children are looked at, and the first label in child order wins; one nested deeper
  // is not found.
  for (roost::Object* child : *panel->getChildren()) {
    if (auto* label = dynamic_cast<roost::Label*>(child)) return label;
  }
  return nullptr;
}

// Centre (100, 50) with radius 20 gives origin (80, 30) and size 40 × 40.
roost::Rect squareAround(roost::Vec2 centre, float radius) {
  return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

bool sameRect(const roost::Rect& a, const roost::Rect& b) {
  // The tolerance holds for origin and size separately, so the far edges of two rectangles that
  // pass may differ by about 0.02.
  auto close = [](float x, float y) { return std::abs(x - y) <= 0.01f; };
  return close(a.origin.x, b.origin.x) && close(a.origin.y, b.origin.y) &&
         close(a.size.width, b.size.width) && close(a.size.height, b.size.height);
}

PresentationLayer* PresentationLayer::create() {
  auto* layer = new PresentationLayer();
  return roost::finishCreate(layer, layer->init());
}

PresentationLayer::~PresentationLayer() {
  // Still null when the base class's init failed, because the array is made after it.
  if (items_) items_->release();
}

bool PresentationLayer::init() {
  if (!TutorialPresentationLayer::init()) return false;
  items_ = roost::Array::create();
  // Balances the release in the destructor. It comes before the loop, so the early return for a
  // button that could not be made leaves the pair even.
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
  // The menu becomes a child of the play layer, so its position is in that layer's space and
  // tagged, which reads the tutorial layer's own children, does not meet it.
  getGameLayer()->addChild(menu);
  return true;
}

void TutorialSceneTest::TearDown() {
  if (tutorialScene) tutorialScene->release();
  tutorialScene = nullptr;
  over = nullptr;
  RoundTest::TearDown();
  roost::setLanguageOverride(std::nullopt);
  util::resetLocalizationForTests();
}

void TutorialSceneTest::useLanguage(roost::LanguageType language) {
  roost::setLanguageOverride(language);
  util::resetLocalizationForTests();
}

void TutorialSceneTest::runScene(roost::Scene* scene, TutorialPresentationLayer* layerOver) {
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(layerOver, nullptr);
  tutorialScene = scene;
  tutorialScene->retain();
  over = layerOver;
  layer = over->getGameLayer();
  roost::Director::current()->runWithScene(tutorialScene);
  host.advanceFrames(1);
  ASSERT_EQ(roost::Director::current()->getRunningScene(), tutorialScene);
  reports.clear();
  // Marked after the first frame, so second 0 is a scene that has already run one frame.
  markTime();
}

void TutorialSceneTest::advanceTo(float seconds) {
  // The target is an absolute frame number, so rounding does not add up over several calls. At
  // 1/60 s a frame, 5.5 s is 330 frames past the mark; rounding keeps a quotient just under 330
  // from losing a frame.
  const auto target =
      markFrame_ + static_cast<uint64_t>(std::lround(seconds / host.getFrameInterval()));
  // A moment already reached runs nothing, and the test keeps the unsigned subtraction below from
  // wrapping round.
  if (target > host.getFramesRun()) {
    host.advanceFrames(static_cast<int>(target - host.getFramesRun()));
  }
}

float TutorialSceneTest::secondsSinceMark() const {
  return static_cast<float>(host.getFramesRun() - markFrame_) * host.getFrameInterval();
}

std::vector<roost::Node*> TutorialSceneTest::tagged(int tag) const {
  std::vector<roost::Node*> nodes;
  for (roost::Object* child : *over->getChildren()) {
    auto* node = static_cast<roost::Node*>(child);
    if (node->getTag() == tag) nodes.push_back(node);
  }
  return nodes;
}

void PresentationTest::start(roost::LanguageType language) {
  // Has to precede the localizedFile call below, which looks up the texts file at that moment.
  useLanguage(language);
  presentation = PresentationLayer::create();
  ASSERT_NE(presentation, nullptr);
  presentation->setTutorial(Tutorial::create(util::localizedFile(Tutorial::kTextsFile)));
  presentation->getGameLayer()->setShowReadyGo(false);
  roost::Scene* scene = roost::Scene::create();
  scene->addChild(presentation);
  runScene(scene, presentation);
}

void TutorialRoundTest::startTutorial(roost::LanguageType language) {
  useLanguage(language);
  slidesPlayed_ = 0;
  TutorialScene* scene = TutorialScene::create();
  ASSERT_NE(scene, nullptr);
  tutorial = scene->getTutorialLayer();
  runScene(scene, tutorial);
}

// Can be called repeatedly with growing times: playTo(20) makes slide A at 5.5 s, and a later
// playTo(40) skips A, makes B at 31 s and runs on to 40 s. A slide due exactly at `seconds` is
// still made.
void TutorialRoundTest::playTo(float seconds) {
  for (float at : {kSlideAAt, kSlideBAt}) {
    if (at > seconds) break;
    // Exact comparison of floats works here because `at` is a copy of one of the two constants.
    const int index = at == kSlideAAt ? 0 : 1;
    if (slidesPlayed_ > index) continue;
    advanceTo(at);
    slideEnabledPath();
    slidesPlayed_ = index + 1;
  }
  advanceTo(seconds);
}

void TutorialRoundTest::slideEnabledPath() {
  // A copy of the cells, so the slide does not depend on the tutorial keeping its path unchanged
  // meanwhile.
  const Cells cells = enabledCells();
  ASSERT_FALSE(cells.empty()) << "no slide enabled at " << secondsSinceMark() << " s";
  slide(cells);
}

Cells TutorialRoundTest::enabledCells() const {
  Cells cells;
  const ObjectArray* path = tutorial->getEnabledTouchPath();
  if (!path) return cells;
  for (roost::Object* object : *path) {
    const auto* cell = static_cast<const Index2i*>(object);
    cells.emplace_back(cell->getX(), cell->getY());
  }
  return cells;
}

}  // namespace tutorial_test
