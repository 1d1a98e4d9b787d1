/*
 * Follows the two items that work on the string, the cut tail and the omni egg, through their
 * timed steps. A tap shuts off the round's touches, a sprite of the item flies onto a bird, the
 * string changes, and the delegate hears didFinish before the unit is charged. Tests stop the
 * simulated time between steps, often half way, to compare position, scale, colour and opacity.
 * The last, parameterized part changes the string during an effect and expects a warning, an
 * untouched string and no charge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Clock.h"
#include "Color.h"
#include "GOBird.h"
#include "GOClock.h"
#include "GOItemBar.h"
#include "GOItemCutTail.h"
#include "GOItemOmniEgg.h"
#include "GOString.h"
#include "GameLayer.h"
#include "ItemsTestSupport.h"
#include "Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

namespace items_test {
namespace {

using board_test::shownString;
using board_test::stringColors;
using Calls = std::vector<std::string>;
using roost::Vec2;

constexpr roost::Color3B kWhite{255, 255, 255};
const Rows kEmpty(7, ".......");
// A deal of plain birds and no omni one.
constexpr long kDealSeed = 19;

// Compares each axis by itself, so the tolerance spans a square and not a circle.
bool nearWithin(Vec2 a, Vec2 b, float tolerance) {
  return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

bool near(Vec2 a, Vec2 b) {
  return nearWithin(a, b, 1e-3f);
}

class StringItemsTest : public ItemsTest {
 protected:
  GOString* string() const { return layer->getString(); }
  // Also serves an index past the string's size: after a cut the tail's sprite is still there,
  // hidden, and the tests look at it.
  const roost::Sprite* birdSprite(int index) const {
    return string()->birdAtIndex(index)->getSprite();
  }
  // Where the item's flying sprite is on screen.
  static Vec2 onScreen(const GOStringItem* item) {
    return item->convertToWorldSpace(item->getSprite()->getPosition());
  }
  // The scale is compared exactly, so an effect has to end on 1 itself; stopping an animation
  // close to it is not enough.
  static bool atHome(const GOStringItem* item) {
    const roost::Sprite* sprite = item->getSprite();
    return !sprite->isVisible() && near(sprite->getPosition(), item->getSpritePosition()) &&
           sprite->getScale() == 1;
  }
  // Both the layer and the bar's menu must be registered for touches. A false result needs only
  // one of them to be missing.
  bool roundTakesTouches() const {
    return roost::Director::current()->getTouchDispatcher().findTargetedHandler(layer) &&
           roost::Director::current()->getTouchDispatcher().findTargetedHandler(bar->getMenu());
  }
  float elapsed() const { return layer->getClock()->getClock()->getElapse(); }
};

TEST_F(StringItemsTest, TheCutTailFliesATintedCopyOntoTheTailBirdAndTakesItOff) {
  startRoundWithBar();
  setString("ogbp");
  // Lets the clock leave zero, so that the zero expected after the cut shows a reset.
  host.advanceTime(2.0f);
  const Vec2 home = onScreen(cutTail);
  tap(cutTail);
  EXPECT_EQ(delegate->calls, Calls{"willStart cut-tail 2"});
  EXPECT_TRUE(layer->getClock()->getPaused());
  EXPECT_FALSE(roundTakesTouches());
  EXPECT_FALSE(cutTail->getNormalImage()->isVisible());
  EXPECT_TRUE(cutTail->getSprite()->isVisible());
  // Below the item's other children that keep the default order, so the copy is drawn behind them.
  EXPECT_EQ(cutTail->getSprite()->getZOrder(), -1);

  const roost::Color3B purple = COLOR3B(COLOR_PURPLE);
  const Vec2 tail = birdSprite(3)->getPosition();
  // The cut tail's steps, counted from the tap: tint and pulse to 0.3 s, flight to 0.6 s, fade of
  // the bird to 0.7 s, flight back to 0.8 s. The stops below fall at 0.15, 0.45, 0.65, 0.75 and
  // 0.85 s, each inside a step or just past the end.
  host.advanceTime(0.15f);
  EXPECT_NEAR(cutTail->getScale(), 1.05f, 0.01f) << "the pulse beside the tint";
  EXPECT_NE(cutTail->getSprite()->getColor(), kWhite);
  EXPECT_NE(cutTail->getSprite()->getColor(), purple);
  EXPECT_TRUE(near(onScreen(cutTail), home)) << "not off before the tint is done";

  // Half way through the flight onto the tail bird, half way to its scale.
  host.advanceTime(0.3f);
  EXPECT_EQ(cutTail->getSprite()->getColor(), purple);
  EXPECT_TRUE(nearWithin(onScreen(cutTail), (home + tail) * 0.5f, 0.5f));
  EXPECT_NEAR(cutTail->getSprite()->getScale(), (1 + GOString::kBirdScale) / 2, 0.01f);

  host.advanceTime(0.2f);
  EXPECT_TRUE(near(onScreen(cutTail), tail));
  EXPECT_FLOAT_EQ(cutTail->getSprite()->getScale(), GOString::kBirdScale);
  EXPECT_GT(birdSprite(3)->getOpacity(), 0) << "the tail fades";
  EXPECT_LT(birdSprite(3)->getOpacity(), 255);
  // The size changes only when the fade is over, so the string still counts four birds here.
  EXPECT_EQ(string()->getSize(), 4);

  host.advanceTime(0.1f);
  EXPECT_EQ(string()->getSize(), 3);
  EXPECT_FALSE(birdSprite(3)->isVisible());
  // The bird object is used again, so its opacity has to be restored once it is hidden; otherwise
  // the next deal would show a faded bird.
  EXPECT_EQ(birdSprite(3)->getOpacity(), 255) << "ready for the next deal";
  EXPECT_EQ(delegate->calls.size(), 1u) << "the copy still flies back";

  host.advanceTime(0.1f);
  EXPECT_EQ(delegate->calls, (Calls{"willStart cut-tail 2", "didFinish cut-tail 2"}));
  EXPECT_EQ(amount(kCutTail), 1);
  EXPECT_TRUE(atHome(cutTail));
  EXPECT_EQ(cutTail->getSprite()->getColor(), kWhite);
  EXPECT_EQ(cutTail->getSprite()->getOpacity(), 255);
  EXPECT_TRUE(cutTail->getNormalImage()->isVisible());
  EXPECT_TRUE(cutTail->isEnabled());
  EXPECT_TRUE(roundTakesTouches());
  EXPECT_FLOAT_EQ(elapsed(), 0) << "the shorter move has the full time";
  EXPECT_FALSE(layer->getClock()->getPaused());
  // One character for each of the four places: '+' for the first bird, 'o' for another bird shown,
  // '_' for a place now empty.
  EXPECT_EQ(shownString(string()), "+oo_");

  // Three cells are a whole path now.
  slide({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(boardColors(),
            (Rows{".......", ".......", ".......", ".......", ".......", ".......", "ogb...."}));
  // The cut lasts for one path only: laying the three birds deals a new string of full size.
  EXPECT_EQ(string()->getSize(), 4) << "the next deal is whole again";
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(StringItemsTest, TheCutTailAlwaysTakesTheLastBirdWhateverItsColour) {
  struct Case {
    const char* colors;
    Color tail;
    const char* left;
  };
  startRoundWithBar();
  // One unit for each pass of the loop, which is why none is left at the end.
  setAmount(kCutTail, 3);
  for (const Case& c : {Case{"ogbp", COLOR_PURPLE, "ogb"}, Case{"pbg*", COLOR_OMNI, "pbg"},
                        Case{"***o", COLOR_ORANGE, "***"}}) {
    SCOPED_TRACE(c.colors);
    // The previous cut left three birds. Without a whole string again, the second pass would end
    // with two and not three.
    string()->resetColors();
    setString(c.colors);
    tap(cutTail);
    host.advanceTime(kPulse + kSlack);
    EXPECT_EQ(cutTail->getSprite()->getColor(), COLOR3B(c.tail));
    // 0.35 s have passed, so this adds 0.5 s and reaches 0.85 s, just past the run of 0.8 s.
    host.advanceTime(kCutTailRun - kPulse);
    EXPECT_EQ(string()->getSize(), 3);
    // stringColors() still gives the colour of the bird that was cut, so only the first three
    // characters are compared.
    EXPECT_EQ(stringColors(string()).substr(0, 3), c.left);
    EXPECT_TRUE(atHome(cutTail));
  }
  EXPECT_EQ(amount(kCutTail), 0);
}

TEST_F(StringItemsTest, CuttingAStringOfTwoLeavesOneAndTheCutTailDisablesItself) {
  startRoundWithBar();
  setString("ogbp");
  // Two is the smallest size that can be cut: the item is enabled at 2 and disabled at 1, whatever
  // units are left.
  string()->setSize(2);
  ASSERT_TRUE(cutTail->isEnabled());
  tap(cutTail);
  host.advanceTime(kCutTailRun + kSlack);
  EXPECT_EQ(string()->getSize(), 1);
  EXPECT_EQ(amount(kCutTail), 1);
  EXPECT_FALSE(cutTail->isEnabled()) << "a unit is left, but no tail";
  EXPECT_EQ(shownString(string()), "+___");
}

TEST_F(StringItemsTest, TheOmniEggFadesInFliesOntoTheFirstPlainBirdAndTurnsItOmni) {
  startRoundWithBar();
  setString("*gbp");
  tap(omniEgg);
  EXPECT_EQ(delegate->calls, Calls{"willStart omni-egg 2"});
  EXPECT_FALSE(roundTakesTouches());
  const roost::Sprite* egg = omniEgg->getSprite();
  EXPECT_TRUE(egg->isVisible());
  EXPECT_EQ(egg->getOpacity(), 0);
  EXPECT_TRUE(omniEgg->getNormalImage()->isVisible()) << "the egg shows over the picture";
  // Being greater than the picture's order less one means at least equal to it, so the egg may
  // share the picture's order.
  EXPECT_GT(egg->getZOrder(), omniEgg->getNormalImage()->getZOrder() - 1);

  host.advanceTime(0.15f);
  EXPECT_GT(egg->getOpacity(), 0);
  EXPECT_LT(egg->getOpacity(), 255);
  host.advanceTime(0.15f + kSlack);
  EXPECT_EQ(egg->getOpacity(), 255);
  // Comes to 0.55 s after the tap, while the flight ends at 0.6 s; the step after it reaches 0.65
  // s.
  host.advanceTime(0.3f - 2 * kSlack);
  EXPECT_EQ(delegate->calls.size(), 1u) << "still flying";
  EXPECT_EQ(stringColors(string()), "*gbp");

  host.advanceTime(2 * kSlack);
  EXPECT_EQ(delegate->calls, (Calls{"willStart omni-egg 2", "didFinish omni-egg 2"}));
  EXPECT_EQ(amount(kOmniEgg), 1);
  EXPECT_EQ(stringColors(string()), "**bp") << "the first bird was omni already";
  EXPECT_TRUE(atHome(omniEgg));
  EXPECT_EQ(egg->getOpacity(), 255);
  EXPECT_TRUE(omniEgg->isEnabled());
  EXPECT_TRUE(roundTakesTouches());
  host.advanceTime(0.2f);
  EXPECT_EQ(shownString(string()), "+ooo");
  // The colours read above are the string's data; this checks that the bird's picture changed with
  // them.
  EXPECT_TRUE(birdSprite(1)->isFrameDisplayed(
      roost::SpriteFrameCache::current().spriteFrameByName(GOBird::frameNameOfColor(COLOR_OMNI))));
}

TEST_F(StringItemsTest, TheEggLandsOnTheBirdItTurns) {
  struct Case {
    const char* colors;
    int index;
    const char* after;
  };
  startRoundWithBar();
  setAmount(kOmniEgg, 3);
  for (const Case& c :
       {Case{"ogbp", 0, "*gbp"}, Case{"**bp", 2, "***p"}, Case{"***p", 3, "****"}}) {
    SCOPED_TRACE(c.colors);
    // The egg changes a colour and never the size, so setting the colours is enough to start the
    // next pass.
    setString(c.colors);
    // Taken before the tap, while the sprite rests on the item; the midpoint below is measured
    // from here.
    const Vec2 home = onScreen(omniEgg);
    const roost::Sprite* bird = birdSprite(c.index);
    tap(omniEgg);
    // Half way through the flight, half way there and half way to the bird's scale.
    host.advanceTime(0.45f);
    // At 0.45 s the 0.3 s of fading in are over and half of the 0.3 s flight is done. With "**bp"
    // the aim is bird 2, past both omni birds.
    EXPECT_TRUE(nearWithin(onScreen(omniEgg), (home + bird->getPosition()) * 0.5f, 0.5f));
    EXPECT_NEAR(omniEgg->getSprite()->getScale(), (1 + bird->getScale()) / 2, 0.01f);
    host.advanceTime(0.15f);
    host.advanceTime(kSlack);
    EXPECT_EQ(stringColors(string()), c.after);
  }
  EXPECT_EQ(amount(kOmniEgg), 0);
}

TEST_F(StringItemsTest, TheEggDisablesItselfOnceNoPlainBirdIsLeftAndStartsFromClearNextTime) {
  startRoundWithBar();
  setString("o***");
  // The string is a single plain bird; turning it leaves no plain one, and the item must disable
  // itself although it still has a unit.
  string()->setSize(1);
  tap(omniEgg);
  host.advanceTime(kOmniEggRun + kSlack);
  EXPECT_EQ(amount(kOmniEgg), 1);
  EXPECT_FALSE(omniEgg->isEnabled()) << "a unit is left, but no plain bird";
  EXPECT_EQ(omniEgg->getSprite()->getOpacity(), 255) << "left opaque, hidden";

  string()->resetColors();
  setString("ogbp");
  EXPECT_TRUE(omniEgg->isEnabled());
  tap(omniEgg);
  // The last use left the sprite opaque, so the start has to clear it first, or the egg would
  // appear at once and not fade in.
  EXPECT_EQ(omniEgg->getSprite()->getOpacity(), 0);
  host.advanceTime(kOmniEggRun + kSlack);
  EXPECT_EQ(amount(kOmniEgg), 0);
}

// Nothing in a round changes the string while a string item works (the
// round's touches are off); should anything else, the item leaves the string
// as it finds it and charges nothing.
struct ChangedUnderCase {
  const char* name;
  const char* key;
  // Seconds after the tap: 0.1 falls in the first 0.3 s, before the sprite leaves the item, and
  // 0.45 in the middle of its flight.
  float at;
  // The string's colours and size set at `at`; none: it is dealt afresh
  // then, with the same birds, as when a path is laid.
  const char* colors;
  // Used only together with `colors`; a fresh deal sets its own size.
  int size;
  const char* logLine;
  // By the item's rule on that string, a unit owned.
  bool enabledAfter;
};

// GoogleTest finds this by the argument's type and prints the name in messages, not the raw bytes
// of the struct.
void PrintTo(const ChangedUnderCase& change, std::ostream* out) {
  *out << change.name;
}

// A fixture of its own, so the parameters apply to its one test and the tests of StringItemsTest
// do not run again for each case.
class StringChangedUnderItemTest : public StringItemsTest,
                                   public ::testing::WithParamInterface<ChangedUnderCase> {};

TEST_P(StringChangedUnderItemTest, TheItemLeavesTheStringAsItIsAndChargesNothing) {
  const ChangedUnderCase& c = GetParam();
  startRoundWithBar();
  setString("ogbp");
  // The std::string makes this a comparison of text and not of pointers. The casts give both
  // branches the common base type that the conditional needs.
  GOStringItem* item = c.key == std::string(kCutTail) ? static_cast<GOStringItem*>(cutTail)
                                                      : static_cast<GOStringItem*>(omniEgg);
  tap(item);
  host.advanceTime(c.at);
  if (c.colors) {
    setString(c.colors);
    string()->setSize(c.size);
  } else {
    // A fixed seed makes the deal repeatable. Its birds are all plain, so the egg still has one to
    // turn and stays enabled afterwards.
    util::seedRandom(kDealSeed);
    string()->resetColors();
  }
  // Taken after the change and before the effect goes on: this is the state the item must leave
  // alone.
  const std::string colors = stringColors(string());
  const int size = string()->getSize();
  // The longer of the two runs, counted from the change, so either effect is surely over.
  host.advanceTime(kCutTailRun + kSlack);

  // The effect still reports its end when it could do nothing, which lets the round go on; only
  // the charge is left out.
  EXPECT_EQ(delegate->calls, (Calls{std::string("willStart ") + c.key + " 2",
                                    std::string("didFinish ") + c.key + " 2"}));
  EXPECT_EQ(amount(c.key), 2);
  EXPECT_EQ(reports.levelOf(c.logLine), roost::LogLevel::Warning);
  EXPECT_EQ(stringColors(string()), colors);
  EXPECT_EQ(string()->getSize(), size);
  // A fade begun on a bird would show here, as a hidden sprite or an opacity below 255.
  for (int i = 0; i < size; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(birdSprite(i)->isVisible());
    EXPECT_EQ(birdSprite(i)->getOpacity(), 255);
  }
  EXPECT_TRUE(atHome(item));
  EXPECT_FALSE(item->isInUse());
  EXPECT_EQ(item->isEnabled(), c.enabledAfter);
  EXPECT_TRUE(roundTakesTouches());
}

// The cut tail is bound to the string it was tapped on, so even a deal at 0.1 s counts as a
// change. The egg chooses its bird at 0.3 s, so at 0.1 s it simply finds none in "****", while a
// deal at 0.45 s comes after its choice. With the size cut from 4 to 2 in flight, the tail moves
// from bird 3 to bird 1: nothing is cut, but the item stays enabled.
const ChangedUnderCase kChangedUnder[] = {
    {"CutTailOnAStringOfOneBeforeItFlies", kCutTail, 0.1f, "ogbp", 1,
     "GOItemCutTail: the string has only one bird left; nothing cut", false},
    {"CutTailWhoseTailWentWhileItFlew", kCutTail, 0.45f, "ogbp", 2,
     "GOItemCutTail: the string changed under the cut; nothing cut", true},
    {"OmniEggOnAStringTurnedOmniBeforeItFlies", kOmniEgg, 0.1f, "****", 4,
     "GOItemOmniEgg: no bird left to turn omni", false},
    // A new string of the same size: its tail is the same bird object.
    {"CutTailOnAStringDealtAfreshBeforeItFlies", kCutTail, 0.1f, nullptr, 4,
     "GOItemCutTail: the string changed under the cut; nothing cut", true},
    {"CutTailOnAStringDealtAfreshWhileItFlies", kCutTail, 0.45f, nullptr, 4,
     "GOItemCutTail: the string changed under the cut; nothing cut", true},
    // The egg aims once it has faded in; a deal after that is not its string.
    {"OmniEggOnAStringDealtAfreshWhileItFlies", kOmniEgg, 0.45f, nullptr, 4,
     "GOItemOmniEgg: the string changed under the egg; nothing turned", true},
};

// GoogleTest accepts only letters, digits and underscores here, and each name must be unique
// within the suite.
std::string changedName(const ::testing::TestParamInfo<ChangedUnderCase>& change) {
  return change.param.name;
}

INSTANTIATE_TEST_SUITE_P(EachChange, StringChangedUnderItemTest, ::testing::ValuesIn(kChangedUnder),
                         changedName);

}  // namespace
}  // namespace items_test
