// A cut tail or an omni egg holds the round's clock and touches for its whole
// run, whatever else ends meanwhile: a pause layer closed at once, a move's
// scoring. Only the item's own end switches them on again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Clock.h"
#include "FlowTestSupport.h"
#include "GOClock.h"
#include "GOItemBar.h"
#include "GOItemCutTail.h"
#include "GOItemOmniEgg.h"
#include "GOScorer.h"
#include "GOString.h"
#include "GameLayer.h"
#include "Globals.h"
#include "Inventory.h"
#include "PauseLayer.h"
#include "Score.h"
#include "engine/base/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "support/CaseName.h"

namespace flow_test {
namespace {

using board_test::stringColors;

const Rows kEmpty(7, ".......");
const Rows kTwoOrange = {".......", ".......", ".......", ".......",
                         ".......", ".......", "oo....."};
const Cells kSixInARow = {{2, 0}, {3, 0}, {4, 0}, {5, 0}};
const Cells kFullPath = {{0, 6}, {1, 6}, {2, 6}, {3, 6}};
// A frame's worth of slack past a moment of the effect.
constexpr float kSlack = 0.05f;

struct StringItemCase {
  const char* name;
  const char* key;
  // From the tap to the item's end.
  float run;
  // The string after one use on "ogbp", and its size.
  const char* colors;
  int size;
};

void PrintTo(const StringItemCase& c, std::ostream* out) {
  *out << c.name;
}

class StringItemRunTest : public FlowTest, public ::testing::WithParamInterface<StringItemCase> {
 protected:
  void SetUp() override { markTutored(); }

  GOItem* item() { return roundItem(GetParam().key); }
  static int units(const char* key) { return globals::inventory()->amountForItem(key); }
  bool touchOn() const {
    roost::TouchDispatcher& touches = roost::Director::current()->getTouchDispatcher();
    return touches.findTargetedHandler(layer) &&
           touches.findTargetedHandler(layer->getItemBar()->getMenu());
  }
  bool clockRuns() const { return !layer->getClock()->getPaused(); }
  float elapsed() const { return layer->getClock()->getClock()->getElapse(); }
};

TEST_P(StringItemRunTest, APauseLayerClosedAtOnceLeavesClockAndTouchesOffUntilItsEnd) {
  const StringItemCase& c = GetParam();
  launch();
  playFromMenu();
  setString("ogbp");
  const int owned = units(c.key);
  ASSERT_NE(item(), nullptr);
  tap(item());
  advance(0.1f);
  // Away and back: the pause layer; the back key closes it at once.
  host.enterBackground();
  host.enterForeground();
  ASSERT_NE(overlay<PauseLayer>(), nullptr);
  pressBack();
  ASSERT_FALSE(round()->getPaused());
  EXPECT_FALSE(touchOn());
  EXPECT_FALSE(clockRuns());

  // A finger over the board while the item flies draws nothing.
  slide(kFullPath);
  EXPECT_EQ(boardColors(), kEmpty);
  advance(c.run - 0.1f - kSlack);
  EXPECT_FALSE(touchOn()) << "the item is not done yet";
  EXPECT_FALSE(clockRuns());

  advance(2 * kSlack);
  EXPECT_EQ(units(c.key), owned - 1);
  EXPECT_EQ(stringColors(layer->getString()), c.colors);
  EXPECT_EQ(layer->getString()->getSize(), c.size);
  EXPECT_TRUE(touchOn());
  EXPECT_TRUE(clockRuns());
  EXPECT_FLOAT_EQ(elapsed(), 0) << "the next move has its full time";
}

// Touches stay on while a move is scored, so an item can start before the
// scoring ends; that end gives the next move its full time but leaves the
// clock to the item.
TEST_P(StringItemRunTest, AMoveScoredMeanwhileLeavesTheClockOffUntilItsEnd) {
  const StringItemCase& c = GetParam();
  launch();
  playFromMenu();
  setBoard(kTwoOrange);
  setString("oooo");
  slide(kSixInARow);
  ASSERT_NE(item(), nullptr);
  // The one group's scoring ends 0.6 s after the path is laid, within either item's run.
  advance(0.2f);
  tap(item());
  advance(0.4f + kSlack);
  ASSERT_FLOAT_EQ(layer->getScorer()->getScore()->getValue(), 6) << "the scoring has ended";
  EXPECT_FALSE(clockRuns());
  EXPECT_FALSE(touchOn());

  advance(c.run - 0.4f);
  EXPECT_TRUE(touchOn());
  EXPECT_TRUE(clockRuns());
  EXPECT_FLOAT_EQ(elapsed(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachStringItem, StringItemRunTest,
    ::testing::Values(StringItemCase{"cutTail", GOItemCutTail::kKey, 0.8f, "ogbp", 3},
                      StringItemCase{"omniEgg", GOItemOmniEgg::kKey, 0.6f, "*gbp", 4}),
    roost::testing::CaseName());

}  // namespace
}  // namespace flow_test
