/*
 * Checks an item bar's layout, its amount labels, the rule that enables each item, and how taps,
 * the string and the inventory act on them. Each test starts a round through the shared fixture,
 * puts units and the string's colours and size in place with its helpers, then reads the widgets
 * back. After a change of units the tests call updateUI() on the bar, because the inventory is set
 * behind its back; the string items are expected to follow setSize() and resetColors() without
 * that call. Taps go through the touch host, and the recording delegate shows whether an item
 * answered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GOItemBar.h"
#include "GOItemCutTail.h"
#include "GOItemOmniEgg.h"
#include "GOItemStopWatch.h"
#include "GOString.h"
#include "GameLayer.h"
#include "Globals.h"
#include "Inventory.h"
#include "ItemsTestSupport.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Scale9Sprite.h"

namespace items_test {
namespace {

using roost::Color3B;
using roost::Vec2;

// The label's colour mirrors the item's state: this one while it is enabled, the grey below while
// it is not.
constexpr Color3B kAmountColor{242, 249, 211};
constexpr Color3B kGreyedLabel{126, 126, 126};
// The item pictures of the store sheet.
constexpr float kItemSide = 56;

// Compares each axis by itself; the tolerance absorbs the rounding of float layout sums.
bool near(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

// Null when the item's label is some other kind of node.
roost::Label* amountLabel(const GOItem* item) {
  return dynamic_cast<roost::Label*>(item->getLabel());
}

using ItemBarTest = ItemsTest;

TEST_F(ItemBarTest, StacksItsItemsOnAPanelThatRunsOnPastTheirRightEdge) {
  startRoundWithBar();
  ASSERT_EQ(bar->getChildrenCount(), 2u);
  EXPECT_EQ(roost::objectAt<roost::Node>(bar->getChildren(), 0), bar->getBackground());
  EXPECT_EQ(roost::objectAt<roost::Node>(bar->getChildren(), 1), bar->getMenu());
  EXPECT_TRUE(near(bar->getMenu()->getPosition(), {0, 0}));
  EXPECT_TRUE(bar->getIsTouchEnabled());

  // Top to bottom in array order, 15 apart, centred on the bar's origin.
  const std::vector<GOItem*> items = {stopWatch, cutTail, omniEgg};
  ASSERT_EQ(bar->getMenu()->getChildrenCount(), 3u);
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i]->getKey());
    EXPECT_EQ(roost::objectAt<GOItem>(bar->getItemArray(), i), items[i]);
    EXPECT_EQ(items[i]->getParent(), bar->getMenu());
    EXPECT_EQ(items[i]->getContentSize(), (roost::Size{kItemSide, kItemSide}));
    // 71 is an item's side plus the gap, 56 + 15, so the three centres lie at y 71, 0 and -71.
    EXPECT_TRUE(near(items[i]->getPosition(), {0, (1.0f - static_cast<float>(i)) * 71}));
  }

  // 3 × (56 + 15) + 2 × 18 high, 56 + 2 × 12 + 50 wide, centred 25 to the right.
  roost::Scale9Sprite* panel = bar->getBackground();
  EXPECT_EQ(panel->getPreferredSize(), (roost::Size{130, 249}));
  EXPECT_TRUE(near(panel->getPosition(), {25, 0}));
  EXPECT_EQ(panel->getCapInsets(), roost::Rect(18, 18, 6, 6));
  EXPECT_TRUE(near(panel->getAnchorPoint(), {0.5f, 0.5f}));
  // On screen the panel runs from 12 left of the items to past the screen's edge.
  const roost::Rect onScreen = panel->boundingBox();
  // The panel's centre is at x 25 and half its width is 65, so its left edge is at -40: half an
  // item (28) and the padding (12).
  EXPECT_FLOAT_EQ(onScreen.origin.x + kBarPosition.x, kBarPosition.x - 28 - 12);
  // The right edge is at 25 + 65 = 90 from the bar, which is 763 + 90 = 853 on screen.
  EXPECT_GT(onScreen.origin.x + onScreen.size.width + kBarPosition.x, 800);
}

// The panel grows by 71 per item on a fixed 36 of height: 36, 107, 178. Its width is the widest
// item plus 24 + 50, so an empty bar still gets a panel, 74 wide instead of 130.
TEST_F(ItemBarTest, APanelFitsAnyNumberOfItems) {
  startRound(GAME_MODE_LEISURE);
  skipReadyGo();
  struct Case {
    size_t items;
    roost::Size panel;
  };
  for (const Case& c : {Case{0, {74, 36}}, Case{1, {130, 107}}, Case{2, {130, 178}}}) {
    SCOPED_TRACE(c.items);
    roost::Array* items = roost::Array::create();
    if (c.items >= 1) items->addObject(GOItemCutTail::create(layer->getString()));
    if (c.items >= 2) items->addObject(GOItemOmniEgg::create(layer->getString()));
    GOItemBar* made = GOItemBar::create(items);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getBackground()->getPreferredSize(), c.panel);
    EXPECT_EQ(made->getMenu()->getChildrenCount(), c.items);
    // Only the pool holds this pass's bar and items, so they go here; `made` must not be used
    // after it.
    drainPool();
  }
}

TEST_F(ItemBarTest, EachItemShowsItsPictureAndItsAmountOverTheLowerRightCorner) {
  startRoundWithBar();
  for (GOItem* item : std::vector<GOItem*>{stopWatch, cutTail, omniEgg}) {
    SCOPED_TRACE(item->getKey());
    auto* picture = dynamic_cast<roost::Sprite*>(item->getNormalImage());
    ASSERT_NE(picture, nullptr);
    // The frame's name is built from the key, so the cut tail needs "item-cut-tail.png" in the
    // sheet.
    EXPECT_TRUE(picture->isFrameDisplayed(
        roost::SpriteFrameCache::current().spriteFrameByName("item-" + item->getKey() + ".png")));
    roost::Label* label = amountLabel(item);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "2") << "a new player owns two of each";
    EXPECT_EQ(label->getFontFile(), "Fonts/AppleCasualNum.ttf");
    EXPECT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getColor(), kAmountColor);
    // With this anchor on the corner, four fifths of the label's width lie left of the item's
    // right edge and two fifths of its height hang below the bottom.
    EXPECT_TRUE(near(label->getAnchorPoint(), {0.8f, 0.4f}));
    EXPECT_TRUE(near(label->getPosition(), {kItemSide, 0}));
    EXPECT_FLOAT_EQ(item->getActiveDuration(), 0.3f);
  }
  EXPECT_TRUE(reports.assertions().empty());
}

// Each rule with its unit and string conditions.
struct RuleCase {
  const char* name;
  const char* key;
  int units;
  const char* colors;
  int size;
  bool enabled;
};

// Each item needs a unit. Beyond that the cut tail needs at least two birds in use, and the omni
// egg a bird in use that is not omni yet. Only the first `size` birds count: "***p" enables the
// egg at size 4, but at size 3 the p lies past the end and the egg is off.
TEST_F(ItemBarTest, EachItemIsEnabledExactlyByItsRule) {
  const RuleCase cases[] = {
      {"stop watch with a unit", kStopWatch, 1, "ogbp", 4, true},
      {"stop watch without units", kStopWatch, 0, "ogbp", 4, false},
      {"cut tail on four birds", kCutTail, 3, "ogbp", 4, true},
      {"cut tail on two birds", kCutTail, 1, "ogbp", 2, true},
      {"cut tail on one bird", kCutTail, 2, "ogbp", 1, false},
      {"cut tail without units", kCutTail, 0, "ogbp", 4, false},
      {"omni egg on plain birds", kOmniEgg, 2, "ogbp", 4, true},
      {"omni egg on one plain bird among omni ones", kOmniEgg, 1, "***p", 4, true},
      {"omni egg on omni birds only", kOmniEgg, 2, "****", 4, false},
      {"omni egg on omni birds in use, the plain one cut off", kOmniEgg, 2, "***p", 3, false},
      {"omni egg without units", kOmniEgg, 0, "ogbp", 4, false},
  };
  startRoundWithBar();
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one round, so each sets units, colours and size anew. setAmount makes up the
    // difference to the row before, such as using up two units to go from 3 to 1 on the cut tail.
    setAmount(c.key, c.units);
    setString(c.colors);
    layer->getString()->setSize(c.size);
    bar->updateUI();
    GOItem* item = itemOf(c.key);
    EXPECT_EQ(item->isEnabled(), c.enabled);
    EXPECT_EQ(amountLabel(item)->getString(), std::to_string(c.units));
    EXPECT_EQ(amountLabel(item)->getColor(), c.enabled ? kAmountColor : kGreyedLabel);
  }
}

// Each item is off for its own reason: the stop watch has no unit, a string of one has no tail to
// cut, and its one bird is omni already.
TEST_F(ItemBarTest, ADisabledItemTakesNoTap) {
  startRoundWithBar();
  setAmount(kStopWatch, 0);
  setString("****");
  layer->getString()->setSize(1);
  bar->updateUI();
  for (GOItem* item : std::vector<GOItem*>{stopWatch, cutTail, omniEgg}) tap(item);
  host.advanceTime(kCutTailRun);
  // willStart is recorded at the tap, so an empty list also covers the stop watch, whose effect
  // would far outlast this wait.
  EXPECT_TRUE(delegate->calls.empty());
  EXPECT_EQ(amount(kCutTail), 2);
  EXPECT_EQ(amount(kOmniEgg), 2);
}

TEST_F(ItemBarTest, TheStringItemsFollowTheStringsSizeAndDeals) {
  startRoundWithBar();
  setString("**gp");
  GOString* string = layer->getString();
  // One bird in use, and it is omni: too short for the cut tail and nothing for the egg to turn.
  string->setSize(1);
  EXPECT_FALSE(cutTail->isEnabled()) << "told by the string";
  EXPECT_FALSE(omniEgg->isEnabled());
  // A size of 3 brings the g into use, which is the plain bird the egg needs.
  string->setSize(3);
  EXPECT_TRUE(cutTail->isEnabled());
  EXPECT_TRUE(omniEgg->isEnabled());
  setString("****");
  // A new deal also brings the size back to 4, here from 3.
  string->resetColors();
  EXPECT_EQ(string->getSize(), 4);
  EXPECT_TRUE(cutTail->isEnabled());
}

// The string does not retain the items that watch it, and the round's string
// outlives a bar let go of before it.
TEST_F(ItemBarTest, AStringThatOutlivesItsItemsTellsThemNothingMore) {
  startRound();
  skipReadyGo();
  // Nothing retains this bar or adds it to the layer, so the drain below frees it. The fixture's
  // stopWatch, cutTail and omniEgg point into it and must not be used after that.
  ASSERT_NE(makeBar(), nullptr);
  drainPool();  // the bar and its items are gone
  GOString* string = layer->getString();
  // Both calls notify whatever still watches the string; an item left registered would be called
  // after it was freed.
  string->setSize(2);
  string->resetColors();
  EXPECT_EQ(string->getSize(), 4);
}

TEST_F(ItemBarTest, ARefreshShowsUnitsBoughtMeanwhileAndEnablesTheItem) {
  startRoundWithBar();
  setAmount(kOmniEgg, 0);
  bar->updateUI();
  ASSERT_FALSE(omniEgg->isEnabled());
  EXPECT_EQ(amountLabel(omniEgg)->getString(), "0");

  setAmount(kOmniEgg, 3);
  bar->updateUI();
  EXPECT_TRUE(omniEgg->isEnabled());
  EXPECT_EQ(amountLabel(omniEgg)->getString(), "3");
  EXPECT_EQ(amountLabel(omniEgg)->getColor(), kAmountColor);
}

TEST_F(ItemBarTest, SwitchingTheBarsTouchOffLeavesItsItemsAsTheyLook) {
  startRoundWithBar();
  bar->setIsTouchEnabled(false);
  EXPECT_FALSE(bar->getIsTouchEnabled());
  EXPECT_TRUE(cutTail->isEnabled());
  tap(cutTail);
  EXPECT_TRUE(delegate->calls.empty());
  bar->setIsTouchEnabled(true);
  tap(cutTail);
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"willStart cut-tail 2"}));
  // Lets the effect run to its end, so the round is not torn down in the middle of it.
  host.advanceTime(kCutTailRun + kSlack);
}

TEST_F(ItemBarTest, DuringTheTutorialTheItemsUseTheFakeInventoryAndLeaveTheRealFileAlone) {
  startRound();
  skipReadyGo();
  // The round's own bar has read the player's inventory: its file may exist.
  auto realFile = [this] {
    // A file that is not there reads as an empty string, so the comparison below holds in that
    // case too and would notice a file newly written.
    std::ifstream in(dir.file(Inventory::kFileName), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string realBefore = realFile();
  // This comes before makeBar so that the new items work with the tutorial's inventory from their
  // creation on. amount() asks for the current inventory as well, so it follows the same switch.
  globals::setTutorial(true);
  bar = makeBar();
  ASSERT_NE(bar, nullptr);
  // TearDown releases `bar` whenever it is set, and this retain is the one it gives back.
  bar->retain();
  layer->addChild(bar);
  bar->setPosition(kBarPosition);
  setString("ogbp");
  tap(omniEgg);
  host.advanceTime(kOmniEggRun + kSlack);
  ASSERT_EQ(delegate->calls,
            (std::vector<std::string>{"willStart omni-egg 2", "didFinish omni-egg 2"}));
  EXPECT_EQ(amount(kOmniEgg), 1) << "charged to the tutorial's items";
  EXPECT_EQ(amountLabel(omniEgg)->getString(), "1");

  EXPECT_EQ(realFile(), realBefore) << "the player's file untouched";
  // From here on amount() reads the player's inventory again, whose two units are all still there.
  globals::setTutorial(false);
  EXPECT_EQ(amount(kOmniEgg), 2) << "the player's own units";
  bar->updateUI();
  EXPECT_EQ(amountLabel(omniEgg)->getString(), "2");
}

}  // namespace
}  // namespace items_test
