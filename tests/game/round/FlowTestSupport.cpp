/*
 * Drives the whole game through its host for the flow tests: it launches the app, taps nodes,
 * steps frames and finds what is on the screen. A test usually calls markTutored and launch, then
 * playFromMenu, and reads the round through round(), which also refreshes the shared `layer`
 * pointer. Touches only queue up work for later frames, so a tap is followed by advance or settle.
 * The ASSERT checks in these helpers return from the helper alone, so a caller that goes on must
 * check its pointers itself.
 */
#include "FlowTestSupport.h"

#include "AudioManager.h"
#include "Clock.h"
#include "GOButtonWithLabel.h"
#include "GOClock.h"
#include "GOItem.h"
#include "GOItemBar.h"
#include "GOScorer.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "Globals.h"
#include "HostBridge.h"
#include "MenuLayer.h"
#include "MenuScene.h"
#include "Score.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace flow_test {

namespace {

constexpr long kSeed = 7;

}  // namespace

void FlowTest::SetUpTestSuite() {
  RoundTest::SetUpTestSuite();
  // What the caches keep for the rest of the process is made before any test
  // counts its objects.
  roost::AutoreleasePool pool;
  roost::SpriteFrameCache::current().addSpriteFramesWithFile(MenuLayer::kSheet);
  roost::TextureCache::current().addImage(MenuLayer::kBackgroundPicture);
}

FlowTest::FlowTest() : FlowTest(1.0f / 60) {}

FlowTest::FlowTest(float frameInterval) : RoundTest(frameInterval) {
  hostApp.channelName = "";
  setHostApp(&hostApp);
}

// `layer` is only borrowed from the running scene, so it is dropped before the scene's teardown.
// The host app is a member of this fixture, so the global pointer to it is cleared before the
// fixture goes away.
void FlowTest::TearDown() {
  layer = nullptr;
  RoundTest::TearDown();
  app.reset();
  setInStore(false);
  setHostApp(nullptr);
}

void FlowTest::useAdsHost() {
  hostApp.channelName = "google";
  hostApp.versionCode = 3;
  hostApp.onlineValues["csa"] = "3";
  setHostApp(&hostApp);
}

void FlowTest::launch() {
  app = std::make_unique<GameApp>(kSeed);
  ASSERT_TRUE(host.launch(*app));
  settle();
  ASSERT_NE(menu(), nullptr);
}

void FlowTest::markTutored() {
  globals::gameSetting()->setTutored(true);
}

// One frame runs before the first check, and a scene that is queued but not yet fading counts as
// unfinished. The limit of 300 frames is 5 s at 1/60 s and 15 s at 1/20 s.
void FlowTest::settle() {
  roost::Director* director = roost::Director::current();
  for (int frame = 0; frame < 300; ++frame) {
    host.advanceFrames(1);
    if (!director->isInTransition() && !director->getNextScene()) return;
  }
  ADD_FAILURE() << "the scene change did not end";
}

// A node's position is given in its parent's space, so the parent converts it, and a node without
// a parent cannot be tapped.
void FlowTest::tap(const roost::Node* node) {
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->getParent(), nullptr);
  tapAt(node->getParent()->convertToWorldSpace(node->getPosition()));
}

void FlowTest::tapAt(roost::Vec2 point) {
  host.touchDown(1, point);
  host.touchUp(1, point);
}

roost::Scene* FlowTest::runningScene() const {
  return roost::Director::current()->getRunningScene();
}

// Looks at direct children only, in their order. The plain function pointer is enough because the
// lambdas passed by the header's templates capture nothing.
roost::Node* FlowTest::findChild(bool (*match)(roost::Node*)) const {
  roost::Scene* scene = runningScene();
  if (!scene || !scene->getChildren()) return nullptr;
  for (roost::Object* child : *scene->getChildren()) {
    auto* node = static_cast<roost::Node*>(child);
    if (match(node)) return node;
  }
  return nullptr;
}

int FlowTest::countChildren(bool (*match)(roost::Node*)) const {
  roost::Scene* scene = runningScene();
  if (!scene || !scene->getChildren()) return 0;
  int count = 0;
  for (roost::Object* child : *scene->getChildren())
    count += match(static_cast<roost::Node*>(child));
  return count;
}

MenuLayer* FlowTest::menu() const {
  auto* scene = running<MenuScene>();
  return scene ? scene->getMenuLayer() : nullptr;
}

// Call it again after each scene change: `layer` becomes null when no round runs, so that it does
// not keep pointing at a round that is gone.
GameLayer* FlowTest::round() {
  // The local variable hides the member template of the same name, hence `this->`.
  auto* running = this->running<GameScene>();
  layer = running ? running->getGameLayer() : nullptr;
  return layer;
}

GOItem* FlowTest::roundItem(const std::string& key) {
  if (!round()) return nullptr;
  for (roost::Object* object : *layer->getItemBar()->getItemArray()) {
    auto* item = dynamic_cast<GOItem*>(object);
    if (item && item->getKey() == key) return item;
  }
  return nullptr;
}

void FlowTest::playFromMenu() {
  ASSERT_NE(menu(), nullptr);
  tap(menu()->getPlayButton());
  advance(kPulse);
  settle();
  ASSERT_NE(round(), nullptr);
  // The ready-go banner.
  advance(1.05f);
  ASSERT_FALSE(round()->getPaused());
}

void FlowTest::endRoundWithScore(float score) {
  GameLayer* layer = round();
  ASSERT_NE(layer, nullptr);
  layer->getScorer()->setScore(Score::create(score));
  Clock* clock = layer->getClock()->getClock();
  // The clock is left 0.01 s short of its end, less than one frame of 1/60 s, so it runs out
  // through the normal tick.
  clock->setElapse(clock->getDuration() - 0.01f);
  advance(1.05f);
  ASSERT_TRUE(layer->isTimeUp());
}

}  // namespace flow_test
