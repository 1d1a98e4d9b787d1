#include "ItemsTestSupport.h"

#include "GOClock.h"
#include "GOItemBar.h"
#include "GOItemCutTail.h"
#include "GOItemOmniEgg.h"
#include "GOItemStopWatch.h"
#include "GameLayer.h"
#include "Globals.h"
#include "Inventory.h"
#include "Store.h"
#include "StringUtil.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace items_test {

void RoundItemDelegate::record(const char* what, GOItem* item) {
  calls.push_back(util::stringWithFormat("%s %s %d", what, item->getKey().c_str(),
                                         globals::inventory()->amountForItem(item->getKey())));
}

void RoundItemDelegate::itemWillStart(GOItem* item) {
  record("willStart", item);
  if (auto* stopWatch = dynamic_cast<GOItemStopWatch*>(item)) {
    layer_->setWorkingStopWatch(stopWatch);
    return;
  }
  layer_->enableClock(false);
  layer_->enableTouch(false);
  bar_->setIsTouchEnabled(false);
}

void RoundItemDelegate::itemDidFinish(GOItem* item) {
  record("didFinish", item);
  if (dynamic_cast<GOItemStopWatch*>(item)) {
    layer_->setWorkingStopWatch(nullptr);
    return;
  }
  layer_->getClock()->reset();
  layer_->enableClock(true);
  layer_->enableTouch(true);
  bar_->setIsTouchEnabled(true);
}

void ItemsTest::SetUpTestSuite() {
  RoundTest::SetUpTestSuite();
  roost::AutoreleasePool pool;
  roost::SpriteFrameCache::current().addSpriteFramesWithFile(GameLayer::kStoreSheet);
  roost::TextureCache::current().addImage(GOItemBar::kPanelPicture);
}

void ItemsTest::TearDown() {
  // The items answer to the delegate until the scene lets go of them.
  if (bar) bar->release();
  bar = nullptr;
  RoundTest::TearDown();
  delegate.reset();
}

GOItemBar* ItemsTest::makeBar() {
  stopWatch = GOItemStopWatch::create(layer->getClock());
  cutTail = GOItemCutTail::create(layer->getString());
  omniEgg = GOItemOmniEgg::create(layer->getString());
  if (!stopWatch || !cutTail || !omniEgg) return nullptr;
  roost::Array* items = roost::Array::create();
  for (GOItem* item : {static_cast<GOItem*>(stopWatch), static_cast<GOItem*>(cutTail),
                       static_cast<GOItem*>(omniEgg)}) {
    items->addObject(item);
  }
  GOItemBar* made = GOItemBar::create(items);
  if (!made) return nullptr;
  delegate = std::make_unique<RoundItemDelegate>(layer, made);
  for (GOItem* item : {static_cast<GOItem*>(stopWatch), static_cast<GOItem*>(cutTail),
                       static_cast<GOItem*>(omniEgg)}) {
    item->setDelegate(delegate.get());
  }
  return made;
}

void ItemsTest::startRoundWithBar(GameMode mode) {
  startRound(mode);
  skipReadyGo();
  audio->clearCalls();
  bar = makeBar();
  ASSERT_NE(bar, nullptr);
  bar->retain();
  layer->addChild(bar);
  bar->setPosition(kBarPosition);
}

int ItemsTest::amount(const std::string& key) {
  return globals::inventory()->amountForItem(key);
}

void ItemsTest::setAmount(const std::string& key, int units) {
  Inventory* inventory = globals::inventory();
  const int missing = units - amount(key);
  if (missing < 0) {
    inventory->useItem(key, -missing);
  } else if (missing > 0) {
    inventory->setMoney(1000);
    EXPECT_TRUE(inventory->buyItemFromStore(key, Store::createLocalized(), missing, 1));
  }
  EXPECT_EQ(amount(key), units);
}

GOItem* ItemsTest::itemOf(const std::string& key) const {
  if (key == kStopWatch) return stopWatch;
  if (key == kCutTail) return cutTail;
  return omniEgg;
}

roost::Vec2 ItemsTest::centreOf(const GOItem* item) const {
  return item->getParent()->convertToWorldSpace(item->getPosition());
}

void ItemsTest::tap(const GOItem* item) {
  const roost::Vec2 at = centreOf(item);
  host.touchDown(2, at);
  host.touchUp(2, at);
}

}  // namespace items_test
