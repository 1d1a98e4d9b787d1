/*
 * Puts a running round and its item bar at the tests' disposal and slips a recording delegate
 * between the items and the play layer. startRoundWithBar takes the layer's own bar and finds its
 * items by type, while makeBar builds a second bar on the same clock and string; both end in
 * listenTo, which points the items at the fixture's delegate. Units are read and changed through
 * the inventory currently in force, and taps are sent as touches at an item's place on screen.
 */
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

// The units are read before the layer hears of the call. A use from two units therefore records
// "didFinish cut-tail 2", and the count drops to 1 only afterwards.
void RoundItemDelegate::record(const char* what, GOItem* item) {
  calls.push_back(util::stringWithFormat("%s %s %d", what, item->getKey().c_str(),
                                         globals::inventory()->amountForItem(item->getKey())));
}

void RoundItemDelegate::itemWillStart(GOItem* item) {
  record("willStart", item);
  layer_->itemWillStart(item);
}

void RoundItemDelegate::itemDidFinish(GOItem* item) {
  record("didFinish", item);
  layer_->itemDidFinish(item);
}

// The pool of its own takes in what loading autoreleases, since this runs before a test has begun.
void ItemsTest::SetUpTestSuite() {
  RoundTest::SetUpTestSuite();
  roost::AutoreleasePool pool;
  roost::SpriteFrameCache::current().addSpriteFramesWithFile(GameLayer::kStoreSheet);
  roost::TextureCache::current().addImage(GOItemBar::kPanelPicture);
}

// A bar that is set must carry a retain of the fixture's, which is given back here.
void ItemsTest::TearDown() {
  // The items answer to the delegate until the scene lets go of them.
  if (bar) bar->release();
  bar = nullptr;
  RoundTest::TearDown();
  delegate.reset();
}

// Null when an item or the bar cannot be made. The caller must retain the bar and add it to the
// layer to keep and show it.
GOItemBar* ItemsTest::makeBar() {
  stopWatch = GOItemStopWatch::create(layer->getClock());
  cutTail = GOItemCutTail::create(layer->getString());
  omniEgg = GOItemOmniEgg::create(layer->getString());
  if (!stopWatch || !cutTail || !omniEgg) return nullptr;
  roost::Array* items = roost::Array::create();
  // The casts give the braced list a single element type, without which the loop does not compile.
  for (GOItem* item : {static_cast<GOItem*>(stopWatch), static_cast<GOItem*>(cutTail),
                       static_cast<GOItem*>(omniEgg)}) {
    items->addObject(item);
  }
  GOItemBar* made = GOItemBar::create(items);
  if (!made) return nullptr;
  listenTo(made);
  layer->getItemBar()->setIsTouchEnabled(false);
  return made;
}

// The items get a bare pointer that the fixture owns. A second call destroys the earlier delegate,
// so items that were given it must no longer be in use.
void ItemsTest::listenTo(GOItemBar* itemBar) {
  delegate = std::make_unique<RoundItemDelegate>(layer);
  for (roost::Object* object : *itemBar->getItemArray()) {
    if (auto* item = dynamic_cast<GOItem*>(object)) item->setDelegate(delegate.get());
  }
}

void ItemsTest::startRoundWithBar(GameMode mode) {
  startRound(mode);
  skipReadyGo();
  audio->clearCalls();
  bar = layer->getItemBar();
  ASSERT_NE(bar, nullptr);
  bar->retain();
  // Cleared first, so that a mode without a stop watch leaves null here and not an item of an
  // earlier bar.
  stopWatch = nullptr;
  cutTail = nullptr;
  omniEgg = nullptr;
  for (roost::Object* object : *bar->getItemArray()) {
    if (auto* item = dynamic_cast<GOItemStopWatch*>(object)) stopWatch = item;
    if (auto* item = dynamic_cast<GOItemCutTail*>(object)) cutTail = item;
    if (auto* item = dynamic_cast<GOItemOmniEgg*>(object)) omniEgg = item;
  }
  ASSERT_NE(cutTail, nullptr);
  ASSERT_NE(omniEgg, nullptr);
  listenTo(bar);
}

int ItemsTest::amount(const std::string& key) {
  return globals::inventory()->amountForItem(key);
}

// Works on the difference: from two units, 3 buys one, 0 uses up two and 2 does nothing.
void ItemsTest::setAmount(const std::string& key, int units) {
  Inventory* inventory = globals::inventory();
  const int missing = units - amount(key);
  if (missing < 0) {
    inventory->useItem(key, -missing);
  } else if (missing > 0) {
    // Overwrites the player's money so that the purchase can be paid for.
    inventory->setMoney(1000);
    EXPECT_TRUE(inventory->buyItemFromStore(key, Store::createLocalized(), missing, 1));
  }
  EXPECT_EQ(amount(key), units);
}

// Any key other than the first two gives the omni egg.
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
