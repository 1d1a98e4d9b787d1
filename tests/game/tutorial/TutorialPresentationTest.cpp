/*
 * Checks what the tutorial's presentation layer puts on screen: text panels, arrows, masks with
 * holes, a moving finger and pulsing birds. A test calls start() before it uses `presentation` or
 * the board, triggers one effect, finds the resulting nodes by their tag, then moves the host's
 * clock forward and samples position, opacity and visibility at chosen moments. Log lines and
 * assertions gather in the shared `reports`, which looping tests clear before each case so that a
 * case sees only its own. Effects still fading remain children of the layer, so tests that repeat
 * an effect first let the old nodes go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Color.h"
#include "GOBird.h"
#include "GOBoard.h"
#include "GOClock.h"
#include "GOItemBar.h"
#include "GOString.h"
#include "GameLayer.h"
#include "Index2i.h"
#include "MaskLayer.h"
#include "ObjectArray.h"
#include "PuzzleTestSupport.h"
#include "RoundedRectangle.h"
#include "Tutorial.h"
#include "TutorialItem.h"
#include "TutorialTestSupport.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/widgets/Label.h"

namespace tutorial_test {
namespace {

using board_test::kCell;
using board_test::pathOf;
using puzzle_test::assertionSites;
using roost::Rect;
using roost::Vec2;
using Layer = TutorialPresentationLayer;
using Lines = std::vector<std::string>;

// The cells are {x, y} in the order the finger visits them: one step along x from 4 to 3, then two
// steps down y from 3 to 1. Four cells is the one length that moveAlongEnabledTouchPath accepts
// without a report.
const Cells kSlideA = {{4, 3}, {3, 3}, {3, 2}, {3, 1}};
// Rows are written from the highest y to the lowest: the third of the seven strings is y = 4, so
// its 'o' marks are cells {1, 4} and {3, 4}.
const Rows kSixOrange = {".......", ".......", ".o.o...", "..oo...",
                         "...o...", "...o...", "......."};
// The same six 'o' cells as coordinates. The order matters where holes are compared, since the
// mask's holes must come in the order of this path. Change it together with the rows above.
const Cells kSixOrangeCells = {{1, 4}, {3, 4}, {2, 3}, {3, 3}, {3, 2}, {3, 1}};

::testing::AssertionResult near(Vec2 actual, Vec2 expected, float tolerance = 0.05f) {
  // The tolerance applies to each axis on its own and its bound is included, so (0.05, 0.05) away
  // still passes by default. A NaN coordinate fails, because its comparison is false.
  if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                       << expected.x << ", " << expected.y << ")";
}

// Asks the live board, string and item bar for positions, so that the expected places follow the
// layout instead of repeating its numbers. Its helpers read through `layer` and `presentation`, so
// they are called after start().
class TutorialPresentationTest : public PresentationTest {
 protected:
  Vec2 cell(int x, int y) const { return layer->getBoard()->birdPositionAtIndex(x, y); }
  Vec2 stringBird(int i) const { return layer->getString()->birdPositionAtIndex(i); }
  roost::MenuItem* item(int i) const { return presentation->itemForIndex(i); }
  std::vector<Rect> holesOf(const MaskLayer* mask) const { return mask->getScratchRects(); }
  // Compares the holes one by one and in order, so `expected` must list them in the order in which
  // they were opened. A null mask or a wrong count ends only this helper, before any indexing; the
  // calling test runs on.
  void expectHoles(const MaskLayer* mask, const std::vector<Rect>& expected) const {
    ASSERT_NE(mask, nullptr);
    const std::vector<Rect>& holes = mask->getScratchRects();
    ASSERT_EQ(holes.size(), expected.size());
    for (size_t i = 0; i < holes.size(); ++i) {
      EXPECT_TRUE(sameRect(holes[i], expected[i]))
          << "hole " << i << " at (" << holes[i].origin.x << ", " << holes[i].origin.y << ") "
          << holes[i].size.width << " x " << holes[i].size.height;
    }
  }
  // A tutorial whose only text is `text` under `key`, at the line limit given.
  Tutorial* textsWith(const std::string& key, const std::string& text, const std::string& limit) {
    roost::Dictionary* entry = roost::Dictionary::create();
    entry->setObject(roost::String::create(text), "text");
    // The limit is stored as a string, which lets a test hand over values such as 2147483647 just
    // as text would carry them.
    entry->setObject(roost::String::create(limit), "line-limit");
    roost::Dictionary* items = roost::Dictionary::create();
    items->setObject(TutorialItem::create(key, entry), key);
    // The file name only serves to get an object: the items set next are the ones the test relies
    // on.
    Tutorial* tutorial = Tutorial::create("Fonts/none.plist");
    tutorial->setItemDict(items);
    return tutorial;
  }
};

// --- Panels

class PanelTest : public TutorialPresentationTest,
                  public ::testing::WithParamInterface<Language> {};

// Runs once for each entry of kLanguages. The expected text and line limit are read from the
// tutorial that start() loaded for that language, so the test needs no copy of the translations.
TEST_P(PanelTest, PanelsHoldTheTextOfTheirKeyInTheirColourAndPlace) {
  {
    start(GetParam().type);
    Tutorial* texts = presentation->getTutorial();
    struct Case {
      const char* key;
      // The panel is made when the loop calls this, so a case's failures carry its key and no
      // panel exists before its turn.
      std::function<RoundedRectangle*()> make;
      Color color;
      uint8_t opacity;
      // Panels made by hudForKey keep the node defaults here: no tag, z-order 0, position {0, 0}
      // and visible. The step and item panels come tagged, at z-order 1, placed on a cell and
      // hidden.
      int tag;
      int zOrder;
      Vec2 position;
      bool visible;
    };
    const Case cases[] = {
        {"step-1", [&] { return presentation->stepIntroForKey("step-1", Index2i::create(3, 5)); },
         COLOR_ORANGE, 180, Layer::kPanelTag, 1, cell(3, 5), false},
        {"step-4", [&] { return presentation->stepIntroForKey("step-4", Index2i::create(3, 4)); },
         COLOR_ORANGE, 180, Layer::kPanelTag, 1, cell(3, 4), false},
        {"item-cut-tail", [&] { return presentation->itemIntroForKey("item-cut-tail"); },
         COLOR_GREEN, 210, Layer::kItemPanelTag, 1, cell(3, 3), false},
        {"finish",
         [&] { return presentation->hudForKey("finish", COLOR3B(COLOR_PURPLE), 230); },
         COLOR_PURPLE,
         230,
         roost::Node::kInvalidTag,
         0,
         {0, 0},
         true},
    };
    for (const Case& c : cases) {
      RoundedRectangle* panel = c.make();
      ASSERT_NE(panel, nullptr) << c.key;
      EXPECT_EQ(panel->getParent(), nullptr) << c.key << ": the script adds it";
      EXPECT_EQ(panel->getColor(), COLOR3B(c.color)) << c.key;
      EXPECT_EQ(panel->getOpacity(), c.opacity) << c.key;
      EXPECT_EQ(panel->getTag(), c.tag) << c.key;
      EXPECT_EQ(panel->getZOrder(), c.zOrder) << c.key;
      EXPECT_TRUE(near(panel->getPosition(), c.position)) << c.key;
      EXPECT_EQ(panel->isVisible(), c.visible) << c.key;
      roost::Label* label = labelOf(panel);
      ASSERT_NE(label, nullptr) << c.key;
      const TutorialItem* text = texts->itemForKey(c.key);
      EXPECT_EQ(label->getString(), text->getText()) << c.key;
      // The label's width is 21 points per unit of the line limit, so a limit of 10 gives 210
      // points.
      EXPECT_EQ(label->getDimensions().width, 21.0f * static_cast<float>(text->getLineLimit()))
          << c.key;
      EXPECT_NE(label->getTexture(), nullptr) << c.key;
    }
    // Reads the log after the whole loop, so a line logged by making any one of the four panels
    // fails the test.
    EXPECT_EQ(reports.logLines(), Lines{});
  }
}

// The name generator labels each run by language rather than by number. Google Test needs these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, PanelTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& param) {
                           return languageName(param.param.type);
                         });

// Three ways to have no text for a key lead to one result: the key itself becomes the label, with
// width 0 in place of a line limit, and one warning is logged. A null tutorial is a valid state
// here.
TEST_F(TutorialPresentationTest, AMissingTextShowsItsKeyOnOneLine) {
  start();
  struct Case {
    const char* name;
    Tutorial* texts;
  };
  const Case cases[] = {
      {"the texts lack the key", presentation->getTutorial()},
      {"texts from a file without any", Tutorial::create("Fonts/no-such-file.plist")},
      {"no texts at all", nullptr},
  };
  for (const Case& c : cases) {
    presentation->setTutorial(c.texts);
    // Cleared after the texts are set, so that whatever loading the absent file logged does not
    // count against the panel.
    reports.clear();
    RoundedRectangle* panel = presentation->stepIntroForKey("step-9", Index2i::create(3, 5));
    ASSERT_NE(panel, nullptr) << c.name;
    roost::Label* label = labelOf(panel);
    ASSERT_NE(label, nullptr) << c.name;
    EXPECT_EQ(label->getString(), "step-9") << c.name;
    EXPECT_EQ(label->getDimensions().width, 0) << c.name;
    EXPECT_EQ(reports.warnings(), Lines{"tutorial text step-9 is missing: the key is shown"})
        << c.name;
  }
}

TEST_F(TutorialPresentationTest, ALineLimitWiderThanTheWindowIsNarrowedToFitIt) {
  start();
  // 35 units of 21 points and the margins of 22.05 on both sides fit 800 points.
  struct Case {
    const char* limit;
    float labelWidth;
    const char* logLine;  // null: nothing logged
  };
  const Case cases[] = {
      {"35", 735, nullptr},
      {"36", 735, "tutorial text wide: line-limit 36 is wider than the window, taken as 35"},
      {"100000", 735,
       "tutorial text wide: line-limit 100000 is wider than the window, taken as 35"},
      {"2147483647", 735,
       "tutorial text wide: line-limit 2147483647 is wider than the window, taken as 35"},
  };
  for (const Case& c : cases) {
    presentation->setTutorial(textsWith("wide", "A very long hint.", c.limit));
    reports.clear();
    RoundedRectangle* panel = presentation->hudForKey("wide", COLOR3B(COLOR_BLUE), 210);
    ASSERT_NE(panel, nullptr) << c.limit;
    roost::Label* label = labelOf(panel);
    ASSERT_NE(label, nullptr) << c.limit;
    EXPECT_EQ(label->getDimensions().width, c.labelWidth) << c.limit;
    EXPECT_LE(panel->getContentSize().width, 800) << c.limit;
    EXPECT_NE(label->getTexture(), nullptr) << c.limit << ": the text is drawn";
    // The null check comes before the list is built, because a std::string cannot be made from a
    // null pointer.
    EXPECT_EQ(reports.warnings(), c.logLine ? Lines{c.logLine} : Lines{}) << c.limit;
  }
}

// --- Arrows

TEST_F(TutorialPresentationTest, ArrowsFadeInBesideTheirTargetAndSwingTowardsIt) {
  start();
  struct Case {
    const char* name;
    std::function<void()> point;
    Vec2 target;
    Vec2 offset;
    float rotation;
    Vec2 swing;
  };
  const Case cases[] = {
      {"bird 0", [&] { presentation->pointToString(0); }, stringBird(0), {20, -20}, -135, {-2, 2}},
      {"bird 3", [&] { presentation->pointToString(3); }, stringBird(3), {20, -20}, -135, {-2, 2}},
      {"clock", [&] { presentation->pointToClock(); }, {200, 364}, {20, -20}, -135, {-2, 2}},
      {"omni bird",
       [&] { presentation->pointToOmniEgg(); },
       stringBird(1),
       {20, -20},
       -135,
       {-2, 2}},
      {"item",
       [&] { presentation->pointToItem(item(1)); },
       presentation->positionForItem(item(1)),
       {-20, -20},
       -45,
       {2, 2}},
  };
  // In the string that start() sets up, the omni bird sits at index 1, which is why its case
  // expects the place of bird 1.
  EXPECT_TRUE(near(presentation->positionForOmniEgg(), stringBird(1)));
  for (const Case& c : cases) {
    c.point();
    auto* arrow = onlyTagged<roost::Sprite>(Layer::kArrowTag);
    ASSERT_NE(arrow, nullptr) << c.name;
    // Inside the loop this name hides the fixture's start() method.
    const Vec2 start = c.target + c.offset;
    EXPECT_TRUE(near(arrow->getPosition(), start)) << c.name;
    EXPECT_EQ(arrow->getRotation(), c.rotation) << c.name;
    EXPECT_EQ(arrow->getZOrder(), 1) << c.name;
    EXPECT_EQ(arrow->getColor(), (roost::Color3B{212, 74, 74})) << c.name;
    EXPECT_FALSE(arrow->isVisible()) << c.name << ": shown by its fade";
    // The fade to opacity 230 lasts 0.3 s, so halfway it stands near 115. The swing begins only
    // when the fade is over, and the quarter-second stops below count from there.
    host.advanceTime(0.15f);
    EXPECT_TRUE(arrow->isVisible()) << c.name;
    EXPECT_NEAR(arrow->getOpacity(), 115, 3) << c.name;
    host.advanceTime(0.15f);
    EXPECT_EQ(arrow->getOpacity(), 230) << c.name;
    // A swing of 1 s: away from the target, back, towards it, back.
    const Vec2 stops[] = {start - c.swing, start, start + c.swing, start, start - c.swing};
    for (Vec2 stop : stops) {
      host.advanceTime(0.25f);
      EXPECT_TRUE(near(arrow->getPosition(), stop)) << c.name;
    }
    // Takes the arrow away at once, without a fade, so that the next case finds only its own under
    // the tag.
    arrow->removeFromParent();
  }
}

// Puts arrows, a panel and a mask side by side, then removes one tag. The panel and the mask must
// keep their place, and the panel its opacity of 180, while both arrows fade.
TEST_F(TutorialPresentationTest, RemovingByTagFadesThoseChildrenOutAndLeavesTheOthers) {
  start();
  presentation->pointToString(0);
  presentation->pointToClock();
  RoundedRectangle* panel = presentation->stepIntroForKey("step-2", Index2i::create(3, 5));
  presentation->addChild(panel);
  panel->setVisible(true);
  // A null callback is allowed and gives a cover without holes.
  MaskLayer* mask = presentation->showMask(nullptr);
  // Long enough for the arrows' fade of 0.3 s and the mask's of 0.5 s to end, so the fade-out
  // measured below starts from the full 230.
  host.advanceTime(0.5f);
  const std::vector<roost::Node*> arrows = tagged(Layer::kArrowTag);
  ASSERT_EQ(arrows.size(), 2u);

  presentation->removeChildrenByTag(Layer::kArrowTag);
  host.advanceTime(0.15f);
  // The arrows are still children halfway through the fade, so these pointers can be read. After
  // the next step they have left the layer and are not touched again.
  for (roost::Node* arrow : arrows) {
    EXPECT_NEAR(static_cast<roost::Sprite*>(arrow)->getOpacity(), 115, 3);
  }
  host.advanceTime(0.15f);
  EXPECT_TRUE(tagged(Layer::kArrowTag).empty());
  EXPECT_EQ(tagged(Layer::kPanelTag), std::vector<roost::Node*>{panel});
  EXPECT_EQ(tagged(Layer::kMaskTag), std::vector<roost::Node*>{mask});
  EXPECT_EQ(panel->getOpacity(), 180);
  EXPECT_TRUE(reports.assertions().empty());
}

// --- Masks

TEST_F(TutorialPresentationTest, ACircleHoleIsTheMaskPictureAsWideAsTheCircle) {
  start();
  MaskLayer* mask = presentation->showMask([](MaskLayer* m) {
    Layer::scratchOffCircle(m, {200, 364}, Layer::kLargeHoleRadius);
  });
  ASSERT_EQ(onlyTagged<MaskLayer>(Layer::kMaskTag), mask);
  EXPECT_EQ(mask->getModifiedColor(), (roost::Color3B{0, 0, 0}));
  expectHoles(mask, {squareAround({200, 364}, 34)});
  ASSERT_EQ(mask->getSpriteArray()->count(), 1u);
  auto* circle = roost::objectAt<roost::Sprite>(mask->getSpriteArray(), 0);
  EXPECT_NEAR(circle->getScale() * circle->getContentSize().width, 68, 1e-3);
  EXPECT_TRUE(near(circle->getPosition(), {200, 364}));

  // It fades in over 0.5 s to the cover's alpha of 130.
  EXPECT_FALSE(mask->isVisible());
  host.advanceTime(0.25f);
  // Two opacities run together: the node's goes from 0 to 255, while the cover's own is scaled to
  // a peak of 130. Halfway that is 127 and about 130 * 127 / 255 = 65.
  EXPECT_NEAR(mask->getOpacity(), 127, 3);
  EXPECT_NEAR(mask->getModifiedOpacity(), 65, 2);
  host.advanceTime(0.25f);
  EXPECT_EQ(mask->getOpacity(), 255);
  EXPECT_EQ(mask->getModifiedOpacity(), 130);
}

// One call opens two holes and adds two arrows, the item's before the bird's, and the indexed
// checks depend on that order. Bird 0 gets a hole of radius 34, birds 1 and 2 one of 28.
TEST_F(TutorialPresentationTest, PointingToAnItemAndABirdOpensBothAndPointsAtBoth) {
  start();
  const Vec2 itemCentre = presentation->positionForItem(item(2));
  // The item's position is relative to its parent, so it has to be converted to world space before
  // it can serve as the centre of a hole or an arrow's target.
  EXPECT_TRUE(near(itemCentre, item(2)->getParent()->convertToWorldSpace(item(2)->getPosition())));
  struct Case {
    int bird;
    float birdRadius;
  };
  for (const Case& c : {Case{0, 34}, Case{1, 28}, Case{2, 28}}) {
    presentation->pointToItemAndBirdAtIndex(item(2), c.bird);
    expectHoles(onlyTagged<MaskLayer>(Layer::kMaskTag),
                {squareAround(itemCentre, 34), squareAround(stringBird(c.bird), c.birdRadius)});
    const std::vector<roost::Node*> arrows = tagged(Layer::kArrowTag);
    ASSERT_EQ(arrows.size(), 2u) << c.bird;
    EXPECT_TRUE(near(arrows[0]->getPosition(), itemCentre + Vec2(-20, -20)));
    EXPECT_EQ(arrows[0]->getRotation(), -45);
    EXPECT_TRUE(near(arrows[1]->getPosition(), stringBird(c.bird) + Vec2(20, -20)));
    EXPECT_EQ(arrows[1]->getRotation(), -135);
    presentation->removeChildrenByTag(Layer::kMaskTag);
    presentation->removeChildrenByTag(Layer::kArrowTag);
    // Both fades last 0.3 s. Without this wait the next round would find the old mask and arrows
    // beside its own.
    host.advanceTime(0.3f);
  }
  EXPECT_TRUE(tagged(Layer::kMaskTag).empty());
}

// maskWithScratchOffPath only builds the mask: it is tagged already but has no parent, so the
// caller has to add it. Half a cell on each side of the centre makes a hole exactly one cell wide.
TEST_F(TutorialPresentationTest, APathMaskOpensTheSquareOfEveryBirdOfThePath) {
  start();
  setBoard(kSixOrange);
  MaskLayer* mask = presentation->maskWithScratchOffPath(pathOf(kSixOrangeCells));
  std::vector<Rect> squares;
  for (const auto& [x, y] : kSixOrangeCells) squares.push_back(squareAround(cell(x, y), kCell / 2));
  expectHoles(mask, squares);
  EXPECT_EQ(mask->getTag(), Layer::kMaskTag);
  EXPECT_EQ(mask->getParent(), nullptr);
}

// --- Fingers

TEST_F(TutorialPresentationTest, TheFingerSlidesAlongTheSlideAgainAndAgain) {
  start();
  ObjectArray* slide = pathOf(kSlideA);
  markTime();
  presentation->slideFinger(slide);
  // The layer must hold the very object it was given, not an equal copy, since pointers are
  // compared.
  EXPECT_EQ(presentation->getEnabledTouchPath(), slide);
  auto* finger = onlyTagged<roost::Sprite>(Layer::kFingerTag);
  ASSERT_NE(finger, nullptr);
  EXPECT_TRUE(near(finger->getAnchorPoint(), {0.16f, 0.83f}, 1e-4f));
  EXPECT_FALSE(finger->isFlipX());
  EXPECT_EQ(finger->getZOrder(), 1);
  EXPECT_FALSE(finger->isVisible());
  std::vector<Rect> squares;
  for (const auto& [x, y] : kSlideA) squares.push_back(squareAround(cell(x, y), kCell / 2));
  auto* mask = onlyTagged<MaskLayer>(Layer::kMaskTag);
  expectHoles(mask, squares);

  struct Sample {
    float at;  // seconds since the slide began
    Vec2 position;
    bool visible;
    int opacity;  // -1: not checked
  };
  const Vec2 a = cell(4, 3), b = cell(3, 3), c = cell(3, 2), d = cell(3, 1);
  // One round lasts 2.5 s: 0.3 s fading in on the first cell, 0.3 s for each of three moves, 0.3 s
  // fading out, then 1 s hidden. At 0.45 s the finger is midway between the first two cells; at
  // 2.65 s it is half faded in again on the first. A hidden finger reads 255 because the fade-out
  // restores the opacity once it has hidden the node.
  const Sample samples[] = {
      {0.15f, a, true, 127}, {0.3f, a, true, 255},  {0.45f, (a + b) * 0.5f, true, 255},
      {0.6f, b, true, 255},  {0.9f, c, true, 255},  {1.2f, d, true, 255},
      {1.35f, d, true, 127}, {1.5f, d, false, 255}, {2.45f, d, false, 255},
      {2.65f, a, true, 127}, {3.1f, b, true, 255},
  };
  for (const Sample& s : samples) {
    advanceTo(s.at);
    EXPECT_TRUE(near(finger->getPosition(), s.position, 0.5f)) << "at " << s.at;
    EXPECT_EQ(finger->isVisible(), s.visible) << "at " << s.at;
    if (s.opacity >= 0) {
      EXPECT_NEAR(finger->getOpacity(), s.opacity, 3) << "at " << s.at;
    }
  }
  EXPECT_EQ(mask->getOpacity(), 255);

  presentation->stopSlideFinger();
  EXPECT_EQ(presentation->getEnabledTouchPath(), nullptr);
  EXPECT_EQ(tagged(Layer::kFingerTag).size(), 1u) << "still fading";
  host.advanceTime(0.3f);
  EXPECT_TRUE(tagged(Layer::kFingerTag).empty());
  EXPECT_TRUE(tagged(Layer::kMaskTag).empty());
  EXPECT_TRUE(reports.assertions().empty());
}

// The duration shows that a path of unexpected length is still walked in full. With n cells, n at
// least 1, a round takes 0.6 s of fades, 0.3 * (n - 1) s of moves and 1 s of pause, so three cells
// give 2.2 s and five give 2.8 s. An empty or null path leaves just the pause of 1 s.
TEST_F(TutorialPresentationTest, ASlideOfAnotherLengthIsReportedAndFollowedAsItIs) {
  start();
  struct Case {
    const char* name;
    ObjectArray* path;
    float duration;  // one round of the finger
    Lines sites;
  };
  const Lines reported = {"Classes/TutorialPresentationLayer function:moveAlongEnabledTouchPath"};
  const Case cases[] = {
      {"four cells", pathOf(kSlideA), 2.5f, {}},
      {"three cells", pathOf({{4, 3}, {3, 3}, {3, 2}}), 2.2f, reported},
      {"five cells", pathOf({{4, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}), 2.8f, reported},
      {"no cells", ObjectArray::create(), 1, reported},
      {"no slide", nullptr, 1, reported},
  };
  for (const Case& c : cases) {
    reports.clear();
    presentation->setEnabledTouchPath(c.path);
    // The node is only the target that the action is built for. Nothing runs here; the test reads
    // the duration alone.
    roost::Node* node = roost::Sprite::create();
    auto* round =
        dynamic_cast<roost::FiniteTimeAction*>(presentation->moveAlongEnabledTouchPath(node));
    ASSERT_NE(round, nullptr) << c.name;
    EXPECT_NEAR(round->getDuration(), c.duration, 1e-4) << c.name;
    EXPECT_EQ(assertionSites(reports), c.sites) << c.name;
  }
  // Repeated for ever, a slide without cells still takes its time each round.
  presentation->slideFinger(nullptr);
  host.advanceTime(2.0f);
  ASSERT_EQ(tagged(Layer::kFingerTag).size(), 1u);
  EXPECT_EQ(tagged(Layer::kMaskTag).size(), 1u);
}

// Timeline of a tap: fade in until 0.3 s, move (3, 3) onto the item until 0.6 s, gone from sight
// by 0.9 s, item activated at 1.0 s. The callback follows 3 s after the activation, the delay
// given as the last argument, and the finger node leaves within another 0.3 s.
TEST_F(TutorialPresentationTest, AFingerTapsTheItemThenGoesAndTheScriptGoesOn) {
  start();
  roost::MenuItem* cutTail = item(1);
  const Vec2 centre = presentation->positionForItem(cutTail);
  int thenCalls = 0;
  markTime();
  presentation->touchItem(
      cutTail, [&] { ++thenCalls; }, 3);
  auto* finger = onlyTagged<roost::Sprite>(Layer::kFingerTag);
  ASSERT_NE(finger, nullptr);
  EXPECT_TRUE(finger->isFlipX());
  // The picture is flipped here, so the anchor is mirrored as well: 0.84 = 1 - 0.16, against the
  // finger of the slide. That keeps the same spot of the picture on the target.
  EXPECT_TRUE(near(finger->getAnchorPoint(), {0.84f, 0.83f}, 1e-4f));
  EXPECT_TRUE(near(finger->getPosition(), centre - Vec2(3, 3)));
  EXPECT_FALSE(finger->isVisible());

  advanceTo(0.3f);
  EXPECT_EQ(finger->getOpacity(), 255);
  EXPECT_TRUE(near(finger->getPosition(), centre - Vec2(3, 3)));
  advanceTo(0.6f);
  EXPECT_TRUE(near(finger->getPosition(), centre));
  advanceTo(0.9f);
  EXPECT_FALSE(finger->isVisible());
  // Sampling just before and then at the due time pins the moment of activation down to 0.02 s.
  // The same is done for the callback at 3.98 s and 4.0 s.
  advanceTo(0.98f);
  EXPECT_TRUE(presentation->getActivations().empty());
  advanceTo(1.0f);
  EXPECT_EQ(presentation->getActivations(), Lines{"cut-tail"});

  advanceTo(3.98f);
  EXPECT_EQ(thenCalls, 0);
  EXPECT_EQ(tagged(Layer::kFingerTag).size(), 1u);
  advanceTo(4.0f);
  EXPECT_EQ(thenCalls, 1);
  advanceTo(4.3f);
  EXPECT_TRUE(tagged(Layer::kFingerTag).empty());
  // A further second shows that neither the callback nor the activation happens twice.
  advanceTo(5.3f);
  EXPECT_EQ(thenCalls, 1);
  EXPECT_EQ(presentation->getActivations(), Lines{"cut-tail"});
}

// --- Emphasis

TEST_F(TutorialPresentationTest, EmphasisPulsesTheGroupUnderAPassingCover) {
  start();
  setBoard(kSixOrange);
  roost::FiniteTimeAction* emphasis = presentation->emphasizePath(pathOf(kSixOrangeCells), 4.2f, 6);
  ASSERT_NE(emphasis, nullptr);
  EXPECT_NEAR(emphasis->getDuration(), 4.2f, 1e-4);
  markTime();
  presentation->runAction(emphasis);
  std::vector<roost::Sprite*> birds;
  for (const auto& [x, y] : kSixOrangeCells) {
    birds.push_back(layer->getBoard()->birdAtIndex(Index2i::create(x, y))->getSprite());
  }
  // A bird outside the path, whose scale must stay at exactly 1 throughout.
  roost::Sprite* bystander = layer->getBoard()->birdAtIndex(Index2i::create(0, 0))->getSprite();

  // The action adds its mask when it takes its first step, not when it is built, so one frame must
  // pass before the mask can be looked up.
  host.advanceFrames(1);
  auto* mask = onlyTagged<MaskLayer>(Layer::kMaskTag);
  std::vector<Rect> squares;
  for (const auto& [x, y] : kSixOrangeCells) squares.push_back(squareAround(cell(x, y), kCell / 2));
  expectHoles(mask, squares);

  // Six pulses, each half 0.35 s: down to 0.9 at odd multiples, up to 1 at even ones.
  for (int k = 1; k <= 12; ++k) {
    const float at = 0.35f * static_cast<float>(k);
    advanceTo(at);
    for (roost::Sprite* bird : birds) {
      EXPECT_NEAR(bird->getScale(), k % 2 ? 0.9f : 1.0f, 0.01f) << "at " << at;
    }
    EXPECT_EQ(bystander->getScale(), 1.0f);
    // The cover and the pulses begin with the emphasis's first step, and so
    // take their own first step a frame later.
    if (k == 2) {
      EXPECT_NEAR(mask->getOpacity(), 127, 4) << "fading in until 1.4 s";
    }
    if (k == 4) {
      EXPECT_NEAR(mask->getOpacity(), 255, 4) << "in, until 2.8 s";
    }
    if (k == 10) {
      EXPECT_NEAR(mask->getOpacity(), 127, 4) << "fading out until 4.2 s";
    }
    // At 3.85 s the action must still count as running, since a script that waits for it may go on
    // only after the full 4.2 s.
    if (k == 11) {
      EXPECT_EQ(presentation->numberOfRunningActions(), 1u) << "the emphasis still waits";
    }
  }
  EXPECT_EQ(presentation->numberOfRunningActions(), 0u);
  // The cover started a frame after the emphasis and so ends a frame after it. Without this extra
  // frame it could still be a child of the layer.
  host.advanceFrames(1);
  EXPECT_TRUE(tagged(Layer::kMaskTag).empty());
}

// Valid indexes run from 0 to 2 for the three items. Just outside, -1 and 3 give null and one
// reported assertion each.
TEST_F(TutorialPresentationTest, ItemsAreFoundByTheirPlaceInTheBar) {
  start();
  struct Case {
    int index;
    bool found;
  };
  for (const Case& c :
       {Case{0, true}, Case{1, true}, Case{2, true}, Case{-1, false}, Case{3, false}}) {
    reports.clear();
    EXPECT_EQ(presentation->itemForIndex(c.index) != nullptr, c.found) << c.index;
    EXPECT_EQ(assertionSites(reports),
              c.found ? Lines{} : Lines{"Classes/TutorialPresentationLayer function:itemForIndex"})
        << c.index;
  }
  reports.clear();
  // A null callback and a delay of 0 are allowed, and the item is still activated after 1 s.
  presentation->touchItem(item(0), nullptr, 0);
  host.advanceTime(1.0f);
  EXPECT_EQ(presentation->getActivations(), Lines{"stop-watch"});

  // Without a stand-in, the items are those of the play layer's bar.
  TutorialPresentationLayer* plain = TutorialPresentationLayer::create();
  const roost::Array* bar = plain->getGameLayer()->getItemBar()->getItemArray();
  ASSERT_EQ(bar->count(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(plain->itemForIndex(i), bar->objectAtIndex(static_cast<size_t>(i))) << i;
  }
  // `reports` was last cleared before the tap, so exactly one entry in the check that follows also
  // proves that the tap and the three valid lookups reported nothing.
  EXPECT_EQ(plain->itemForIndex(3), nullptr);
  EXPECT_EQ(assertionSites(reports),
            Lines{"Classes/TutorialPresentationLayer function:itemForIndex"});
}

}  // namespace
}  // namespace tutorial_test
