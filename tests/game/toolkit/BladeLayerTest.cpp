/*
 * Injects touches into a headless host and checks the trails BladeLayer makes for them. Each
 * finger that goes down gets a Blade child of its own; moves extend it, and lifting or cancelling
 * hands it over to drain and remove itself. The layer's count of active trails therefore drops at
 * once, while its child count drops only some frames later. Time passes only through
 * advanceFrames, so the tests can reckon the drains in frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Blade.h"
#include "BladeLayer.h"
#include "engine/base/Array.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/StandardTouchHandler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using roost::Director;
using roost::TouchDispatcher;
using roost::Vec2;

// A running scene with the trail layer, driven by whole frames and injected
// touches as the phone would deliver them.
class BladeLayerTest : public roost::testing::EngineTest {
 protected:
  void SetUp() override {
    host = std::make_unique<roost::HeadlessHost>();
    Director::current()->getView().setDesignResolutionSize({800, 480},
                                                           roost::ResolutionPolicy::ShowAll);
    layer = BladeLayer::create();
    roost::Scene* scene = roost::Scene::create();
    scene->addChild(layer);
    Director::current()->runWithScene(scene);
    // One whole frame passes with the scene before a test sends its first touch.
    host->advanceFrames(1);
  }
  void TearDown() override {
    // The host goes first, then what it leaves in shared state: cached textures and the view with
    // its design resolution. The base class finishes last.
    host.reset();
    roost::TextureCache::current().removeAllTextures();
    roost::Director::current()->getView() = roost::View();
    EngineTest::TearDown();
  }

  std::vector<Blade*> blades() const {
    std::vector<Blade*> result;
    // The cast is unchecked, so it holds only while the layer has no children other than trails.
    for (roost::Object* child : *layer->getChildren()) result.push_back(static_cast<Blade*>(child));
    return result;
  }
  // Tests ask for a touch only while its finger is down, before the touchUp of that id.
  roost::Touch* touchOf(int id) const {
    return TouchDispatcher::current().getTracker().touchWithId(id);
  }

  std::unique_ptr<roost::HeadlessHost> host;
  BladeLayer* layer = nullptr;
};

TEST_F(BladeLayerTest, HearsAllTouchesAtOnceWhileRunningAndTouchEnabled) {
  TouchDispatcher& dispatcher = TouchDispatcher::current();
  EXPECT_TRUE(layer->isTouchEnabled());
  roost::TouchHandler* handler = dispatcher.findHandler(layer);
  ASSERT_NE(handler, nullptr);
  EXPECT_NE(dynamic_cast<roost::StandardTouchHandler*>(handler), nullptr) << "multi-touch";
  EXPECT_EQ(handler->getPriority(), 0);
  EXPECT_EQ(dispatcher.findTargetedHandler(layer), nullptr);

  // Switching off unregisters at once, so the finger that follows leaves no child. It is lifted
  // before touches are switched on again, which keeps it out of the later checks.
  layer->setTouchEnabled(false);
  EXPECT_EQ(dispatcher.findHandler(layer), nullptr);
  host->touchDown(1, {100, 100});
  EXPECT_EQ(layer->getChildrenCount(), 0u) << "off: no trail";
  host->touchUp(1, {100, 100});
  layer->setTouchEnabled(true);
  EXPECT_NE(dispatcher.findHandler(layer), nullptr);

  // The parent's reference goes with removeFromParent, and the layer is still needed for the
  // lookup after it.
  layer->retain();
  layer->removeFromParent();
  EXPECT_EQ(dispatcher.findHandler(layer), nullptr) << "not running: not registered";
  layer->release();
}

TEST_F(BladeLayerTest, ATouchGetsATrailThatFollowsItInTheLayersSpace) {
  // With the layer 50 to the right, a touch at x = 100 has to be stored as 50. Without the shift a
  // missing conversion would go unnoticed.
  layer->setPosition(50, 0);
  host->touchDown(1, {100, 100});
  ASSERT_EQ(blades().size(), 1u);
  Blade* blade = blades()[0];
  EXPECT_EQ(layer->bladeForTouch(touchOf(1)), blade);
  EXPECT_EQ(blade->getOpacity(), 100);
  EXPECT_EQ(blade->getDrainInterval(), 0.025f);
  EXPECT_EQ(blade->getStroke(), 4.0f);
  EXPECT_EQ(blade->getPointLimit(), 50);
  EXPECT_EQ(blade->getTexture(), roost::TextureCache::current().addImage("Images/streak.png"));
  EXPECT_EQ(blade->getPath(), (std::vector<Vec2>{{50, 100}}));

  host->touchMove(1, {135, 100});
  // The 35 pixels from 50 to 85 are filled with four points, and the first point makes five.
  EXPECT_EQ(blade->getPath().size(), 5u);
  EXPECT_EQ(blade->getPath().front(), Vec2(85, 100));
  EXPECT_EQ(blades().size(), 1u) << "moves add no trail";
  host->touchUp(1, {135, 100});
}

TEST_F(BladeLayerTest, TwoFingersDrawTwoIndependentTrails) {
  host->touchDown(1, {100, 100});
  host->touchDown(2, {500, 300});
  ASSERT_EQ(blades().size(), 2u);
  Blade* first = layer->bladeForTouch(touchOf(1));
  Blade* second = layer->bladeForTouch(touchOf(2));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);

  // 5 pixels are under the fill spacing and add a single point, unlike the 30 pixels of the other
  // finger.
  host->touchMove(1, {105, 100});
  host->touchMove(2, {500, 330});
  EXPECT_EQ(first->getPath(), (std::vector<Vec2>{{105, 100}, {100, 100}}));
  EXPECT_EQ(second->getPath().size(), 5u) << "30 pixels: four points added";
  EXPECT_EQ(second->getPath().front(), Vec2(500, 330));

  // Keeps the pointer good for the comparison and for the touchUp, whatever the layer does with
  // its children.
  second->retain();
  host->touchUp(1, {105, 100});
  EXPECT_TRUE(first->isAutoCleanupRequested());
  EXPECT_FALSE(second->isAutoCleanupRequested());
  EXPECT_EQ(layer->getActiveTrailCount(), 1u);
  // The first trail is down to two points, so its next drain ends it, and 3 frames are longer than
  // one interval of 0.025 s. The second trail stays because its finger is still down.
  host->advanceFrames(3);
  EXPECT_EQ(blades(), (std::vector<Blade*>{second})) << "the ended trail is gone";
  host->touchUp(2, {500, 330});
  second->release();
}

TEST_F(BladeLayerTest, AnEndedTrailDrainsAwayWithinItsLengthOfDrains) {
  host->touchDown(1, {100, 100});
  // Each 20 pixel move adds three points, 90 in all, while half a second drains only about 20.
  // That is more than enough to reach the limit of 50.
  for (int i = 1; i <= 30; ++i) {
    host->advanceFrames(1);
    host->touchMove(1, {100.0f + 20 * i, 100});
  }
  Blade* blade = layer->bladeForTouch(touchOf(1));
  ASSERT_NE(blade, nullptr);
  const size_t points = blade->getPath().size();
  EXPECT_EQ(points, 50u) << "a fast finger fills the trail";
  host->touchUp(1, {700, 100});
  EXPECT_EQ(layer->getActiveTrailCount(), 0u);
  EXPECT_EQ(blade->getParent(), layer) << "drains first";

  // One point every 0.025 s until two are left: 48 drains, 1.2 s, 72 frames.
  int frames = 0;
  // The cap of 600 turns a trail that never goes away into a failed check instead of an endless
  // loop.
  while (layer->getChildrenCount() > 0 && frames < 600) {
    host->advanceFrames(1);
    ++frames;
  }
  EXPECT_GE(frames, 71);
  EXPECT_LE(frames, 73);
}

TEST_F(BladeLayerTest, AStillTouchLeavesOnePointAndItsTrailGoesAfterTheEnd) {
  host->touchDown(1, {300, 200});
  // 5 frames last about 0.083 s, longer than one interval, so the only point is gone. The empty
  // trail stays a child because its touch has not ended; after that, one more drain removes it.
  host->advanceFrames(5);
  ASSERT_EQ(blades().size(), 1u);
  EXPECT_TRUE(blades()[0]->getPath().empty()) << "drained while the finger rests";
  host->touchUp(1, {300, 200});
  host->advanceFrames(2);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(BladeLayerTest, ACancelledTouchsTrailDrainsAwayLikeAnEndedOne) {
  host->touchDown(1, {100, 100});
  host->touchMove(1, {160, 100});
  host->touchCancel(1, {160, 100});
  EXPECT_EQ(layer->getActiveTrailCount(), 0u);
  // 60 pixels add seven points to the first, eight in all. Six drains leave two, which takes 0.15
  // s or 9 frames, so 20 are plenty.
  host->advanceFrames(20);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  EXPECT_TRUE(reports.assertions().empty());
}

}  // namespace
