#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GOBoard.h"
#include "GOItemBar.h"
#include "GOItemCutTail.h"
#include "GOItemOmniEgg.h"
#include "GOItemStopWatch.h"
#include "GOString.h"
#include "GameLayer.h"
#include "ItemsTestSupport.h"
#include "engine/base/Array.h"
#include "engine/input/KeyEvent.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace items_test {
namespace {

using board_test::stringColors;
using Calls = std::vector<std::string>;

const Rows kEmpty(7, ".......");
const Cells kFullPath = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};

struct UseCase {
  const char* key;
  float run;
  // The string after one use on "ogbp", and its size.
  const char* colors;
  int size;
};

const UseCase kUses[] = {
    {kStopWatch, kStopWatchRun, "ogbp", 4},
    {kCutTail, kCutTailRun, "ogbp", 3},
    {kOmniEgg, kOmniEggRun, "*gbp", 4},
};

void PrintTo(const UseCase& c, std::ostream* os) {
  *os << c.key;
}

std::string used(const char* key) {
  return std::string("willStart ") + key + " 2";
}

std::string finished(const char* key) {
  return std::string("didFinish ") + key + " 2";
}

class ItemUseTest : public ItemsTest, public ::testing::WithParamInterface<UseCase> {};
using StringItemUseTest = ItemUseTest;

// A round paused and resumed while an item works refreshes the bar, and with
// the stop watch switches every touch back on (a string item's own end does
// that); the item in use must still take no tap, whoever turns the bar on.
TEST_P(ItemUseTest, AnItemInUseTakesNoSecondTapWhenTheRoundIsResumedMidEffect) {
  const UseCase& c = GetParam();
  startRoundWithBar();
  setString("ogbp");
  GOItem* item = itemOf(c.key);
  tap(item);
  host.advanceTime(0.1f);  // within the pulse
  layer->pause();
  layer->resume();
  // What the resumed layer does to its bar.
  bar->setIsTouchEnabled(true);
  bar->updateUI();
  EXPECT_FALSE(item->isEnabled());
  tap(item);
  host.advanceTime(c.run + kSlack);
  EXPECT_EQ(delegate->calls, (Calls{used(c.key), finished(c.key)}));
  EXPECT_EQ(amount(c.key), 1) << "charged once";
  EXPECT_EQ(stringColors(layer->getString()), c.colors);
  EXPECT_EQ(layer->getString()->getSize(), c.size);
  EXPECT_TRUE(item->isEnabled()) << "free again, with a unit left";
}

TEST_P(StringItemUseTest, TakesAHalfDrawnPathOffTheBoardWhenItStarts) {
  const UseCase& c = GetParam();
  startRoundWithBar();
  setString("ogbp");
  const GOBoard* board = layer->getBoard();
  // The first finger draws a whole path and holds it; a second taps the item.
  host.touchDown(1, board->birdPositionAtIndex(0, 0));
  for (size_t i = 1; i < kFullPath.size(); ++i) {
    host.touchMove(1, board->birdPositionAtIndex(kFullPath[i].first, kFullPath[i].second));
  }
  ASSERT_EQ(boardColors()[6], "ogbp...");
  tap(itemOf(c.key));
  EXPECT_EQ(boardColors(), kEmpty);
  host.touchUp(1, board->birdPositionAtIndex(3, 0));
  host.advanceTime(c.run + kSlack);
  ASSERT_EQ(delegate->calls, (Calls{used(c.key), finished(c.key)}));
  EXPECT_EQ(layer->getString()->getSize(), c.size);
  EXPECT_EQ(stringColors(layer->getString()), c.colors);

  // The old path is gone for good: a touch after the effect lays nothing of it.
  host.touchDown(1, board->birdPositionAtIndex(5, 5));
  host.touchUp(1, board->birdPositionAtIndex(5, 5));
  EXPECT_EQ(boardColors(), kEmpty);
  EXPECT_EQ(stringColors(layer->getString()), c.colors) << "nothing dealt";
}

// The keys draw a path from the cursor's first place, the centre cell, and
// the item's own key starts it: that path comes off as a finger's does, and
// the keys start afresh after the effect.
TEST_P(StringItemUseTest, TakesAPathOfTheKeysOffTheBoardWhenItStartsByItsKey) {
  using roost::KeyCode;
  using roost::KeyEvent;
  const UseCase& c = GetParam();
  startRoundWithBar();
  setString("ogbp");
  const size_t place = bar->getItemArray()->indexOfObject(itemOf(c.key));
  ASSERT_LT(place, bar->getItemArray()->count());
  for (KeyCode code : {KeyCode::Space, KeyCode::Right, KeyCode::Right}) {
    host.pressKey(KeyEvent::of(code));
  }
  ASSERT_EQ(boardColors()[3], "...ogb.");
  host.pressKey(KeyEvent::typed(static_cast<char>('1' + place)));
  EXPECT_EQ(boardColors(), kEmpty);
  EXPECT_FALSE(layer->isDrawingByKeys());
  host.advanceTime(c.run + kSlack);
  ASSERT_EQ(delegate->calls, (Calls{used(c.key), finished(c.key)}));
  EXPECT_EQ(amount(c.key), 1);
  EXPECT_EQ(layer->getString()->getSize(), c.size);
  EXPECT_EQ(stringColors(layer->getString()), c.colors);

  // The old path is gone for good: the arrows only move the cursor.
  for (int i = 0; i < 3; ++i) host.pressKey(KeyEvent::of(KeyCode::Right));
  EXPECT_EQ(boardColors(), kEmpty);
  EXPECT_EQ(stringColors(layer->getString()), c.colors) << "nothing dealt";
  EXPECT_EQ(layer->getCursorX(), GameLayer::kBoardSize - 1);
}

// A moment of a use at which the round's scene is replaced.
struct CutShortCase {
  const char* name;
  const char* key;
  float at;
  // The round paused first (the stop watch then stands suspended).
  bool paused;
};

void PrintTo(const CutShortCase& c, std::ostream* os) {
  *os << c.name;
}

class ItemCutShortTest : public ItemsTest, public ::testing::WithParamInterface<CutShortCase> {};

TEST_P(ItemCutShortTest, NothingIsChargedWhenTheSceneGoesAwayMidEffect) {
  const CutShortCase& c = GetParam();
  startRoundWithBar();
  setString("ogbp");
  tap(itemOf(c.key));
  host.advanceTime(c.at);
  if (c.paused) layer->pause();
  roost::Director::current()->replaceScene(roost::Scene::create());
  host.advanceTime(kStopWatchRun + kSlack);
  EXPECT_EQ(delegate->calls, Calls{used(c.key)});
  EXPECT_EQ(amount(c.key), 2);
}

const CutShortCase kCutShort[] = {
    {"StopWatchPulsing", kStopWatch, 0.1f, false},
    {"StopWatchCounting", kStopWatch, 30.0f, false},
    {"StopWatchPausedWhileCounting", kStopWatch, 30.0f, true},
    {"CutTailTinting", kCutTail, 0.1f, false},
    {"CutTailFlying", kCutTail, 0.45f, false},
    // The fade runs on the bird, outside the item.
    {"CutTailFadingTheBird", kCutTail, 0.65f, false},
    {"CutTailFlyingBack", kCutTail, 0.75f, false},
    {"OmniEggFadingIn", kOmniEgg, 0.1f, false},
    {"OmniEggFlying", kOmniEgg, 0.45f, false},
};

std::string momentName(const ::testing::TestParamInfo<CutShortCase>& moment) {
  return moment.param.name;
}

INSTANTIATE_TEST_SUITE_P(EachMoment, ItemCutShortTest, ::testing::ValuesIn(kCutShort), momentName);

std::string nameOf(const ::testing::TestParamInfo<UseCase>& info) {
  std::string name;
  for (const char* p = info.param.key; *p; ++p) {
    if (*p != '-') name += *p;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EachItem, ItemUseTest, ::testing::ValuesIn(kUses), nameOf);
INSTANTIATE_TEST_SUITE_P(StringItems, StringItemUseTest, ::testing::Values(kUses[1], kUses[2]),
                         nameOf);

}  // namespace
}  // namespace items_test
