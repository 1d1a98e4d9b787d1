/*
 * Plays the scripted tutorial on a headless host and checks it second by second: panels, arrows,
 * mask holes, the finger, the board, the string, the clock, the score and the items. A test starts
 * the tutorial, takes it to a moment with playTo, which goes forward along one timeline, and
 * compares what is on show with the constants below. Fingers and keys go through the same host, so
 * the tests also cover which slides may be drawn, pausing and the passage into a real round.
 * Global settings and inventories are compared before and after, because the tutorial works on its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AutoPlayer.h"
#include "Clock.h"
#include "Color.h"
#include "FakeInventory.h"
#include "GOBird.h"
#include "GOBoard.h"
#include "GOButton.h"
#include "GOClock.h"
#include "GOItem.h"
#include "GOItemBar.h"
#include "GOItemStopWatch.h"
#include "GOReadyGo.h"
#include "GOScorer.h"
#include "GOString.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "Index2i.h"
#include "Inventory.h"
#include "MaskLayer.h"
#include "ObjectArray.h"
#include "PauseLayer.h"
#include "PuzzleTestSupport.h"
#include "Random.h"
#include "RoundedRectangle.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "SlidingPath.h"
#include "Tutorial.h"
#include "TutorialItem.h"
#include "TutorialTestSupport.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/input/KeyEvent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

namespace tutorial_test {
namespace {

using puzzle_test::assertionSites;
using roost::KeyCode;
using roost::KeyEvent;
using roost::Rect;
using roost::Vec2;
using Layer = TutorialPresentationLayer;
using Keys = std::vector<std::string>;

// Cells are {x, y} with y counted from the bottom row, so the slide goes one to the left and then
// two down. A slide lays the string's birds in order: "obob" puts orange on (4, 3), blue on (3,
// 3), orange on (3, 2) and blue on (3, 1).
const Cells kSlideA = {{4, 3}, {3, 3}, {3, 2}, {3, 1}};
// Drawn with the string "b*gg" once the orange group has gone, which puts the omni bird on (4, 2).
const Cells kSlideB = {{3, 2}, {4, 2}, {5, 2}, {5, 1}};
// Row 6 first; "o" orange, "g" green, "b" blue, "*" omni.
const Rows kFixedBoard = {".......", ".......", ".o.o...", "..o....",
                          "..b.o..", "..b.g..", "....gg."};
const Rows kAfterSlideA = {".......", ".......", ".o.o...", "..obo..",
                           "..boo..", "..bbg..", "....gg."};
// Neighbours count diagonally as well: (1, 4) hangs on the group through (2, 3) alone. Slide A
// adds (4, 3) and (3, 2), which join the four orange birds already there to six.
const Cells kOrangeGroup = {{1, 4}, {3, 4}, {2, 3}, {4, 3}, {3, 2}, {4, 2}};
const Rows kAfterSlideB = {".......", ".......", ".......", "...b...",
                           "..bb*g.", "..bbgg.", "....gg."};
// The cell (4, 2) of the omni bird is in this group and in the green one. The two groups of six
// therefore cover eleven birds, which is the whole of kAfterSlideB.
const Cells kBlueGroup = {{2, 2}, {2, 1}, {3, 3}, {3, 1}, {3, 2}, {4, 2}};
const Cells kGreenGroup = {{4, 1}, {4, 0}, {5, 0}, {5, 2}, {5, 1}, {4, 2}};
// What is left when both groups have gone.
const Rows kEmptyBoard(7, ".......");
// The string on which the items are shown, from slide B on.
const std::string kItemsString = "ogbp";

std::string describe(const std::vector<Rect>& rects) {
  std::string text;
  for (const Rect& r : rects) {
    text += "(" + std::to_string(r.origin.x) + ", " + std::to_string(r.origin.y) + " " +
            std::to_string(r.size.width) + "x" + std::to_string(r.size.height) + ") ";
  }
  return text;
}

// The same holes in any order.
::testing::AssertionResult sameHoles(std::vector<Rect> actual, std::vector<Rect> expected) {
  auto order = [](const Rect& a, const Rect& b) {
    return std::tie(a.origin.x, a.origin.y) < std::tie(b.origin.x, b.origin.y);
  };
  // Both lists are sorted by corner because the order in which the mask got its holes is not part
  // of what is checked.
  std::sort(actual.begin(), actual.end(), order);
  std::sort(expected.begin(), expected.end(), order);
  bool same = actual.size() == expected.size();
  // The sizes are compared first, which keeps the index within both lists; the loop ends at the
  // first pair that differs.
  for (size_t i = 0; same && i < actual.size(); ++i) same = sameRect(actual[i], expected[i]);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "holes " << describe(actual) << "instead of " << describe(expected);
}

// Adds to the round fixture short ways of reading the tutorial's state and of acting on it with
// fingers and keys. The readers go through the live board, string and item bar, so their answers
// hold for the moment at which they are called.
class TutorialLayerTest : public TutorialRoundTest {
 public:
  // Public for the tables of cases.
  Vec2 cell(int x, int y) const { return layer->getBoard()->birdPositionAtIndex(x, y); }
  Rect birdRect(int x, int y) const {
    return layer->getBoard()->birdAtIndex(Index2i::create(x, y))->getRect();
  }
  std::vector<Rect> birdRects(const Cells& cells) const {
    std::vector<Rect> rects;
    for (const auto& [x, y] : cells) rects.push_back(birdRect(x, y));
    return rects;
  }
  Vec2 clockPosition() const { return layer->getClock()->getPosition(); }
  Vec2 stringBird(int i) const { return layer->getString()->birdPositionAtIndex(i); }
  // The tests rely on the classic order of the bar: 0 is the stop watch, 1 the cut tail and 2 the
  // omni egg.
  GOItem* item(int i) const {
    return static_cast<GOItem*>(layer->getItemBar()->getItemArray()->objectAtIndex(i));
  }
  Vec2 itemPosition(int i) const { return tutorial->positionForItem(item(i)); }
  std::string stringColors() const {
    // The position of a letter is the number of its colour, so the letters must stay in the order
    // of the game's colour numbers.
    static const std::string kSymbols = "ogbp*";
    std::string colors;
    const GOString* string = layer->getString();
    for (int i = 0; i < string->getSize(); ++i) colors += kSymbols[string->colorAtIndex(i)];
    return colors;
  }
  float clockElapsed() const { return layer->getClock()->getClock()->getElapse(); }

  // The keys of the panels on show, whose texts are the tutorial's, in z order.
  Keys keysOnShow() const {
    Keys keys;
    for (roost::Object* child : *tutorial->getChildren()) {
      auto* panel = dynamic_cast<RoundedRectangle*>(child);
      const roost::Label* label = panel ? labelOf(panel) : nullptr;
      // A panel that has been hidden or faded out may still be a child of the layer, so being
      // there is not enough to count as on show.
      if (!label || !panel->isVisible() || panel->getOpacity() == 0) continue;
      for (const auto& [key, object] : *tutorial->getTutorial()->getItemDict()) {
        // A panel does not carry its key; it is found by comparing the label with the text of each
        // tutorial item. This works in any language, since both sides use the text now loaded.
        if (static_cast<TutorialItem*>(object)->getText() == label->getString())
          keys.push_back(key);
      }
    }
    return keys;
  }
  // The holes of the one mask on the layer; none without a mask.
  std::vector<Rect> maskHoles() const {
    std::vector<roost::Node*> masks = tagged(Layer::kMaskTag);
    // Two masks also give an empty list, so a test that expects holes checks the number of masks
    // as well.
    if (masks.size() != 1) return {};
    return static_cast<MaskLayer*>(masks.front())->getScratchRects();
  }
  std::vector<PauseLayer*> pauseLayers() const {
    std::vector<PauseLayer*> layers;
    // Pause layers are looked for among the scene's children, beside the tutorial and not below
    // it. All of them are returned so that a doubled one can be noticed.
    for (roost::Object* child : *tutorialScene->getChildren()) {
      if (auto* pauseLayer = dynamic_cast<PauseLayer*>(child)) layers.push_back(pauseLayer);
    }
    return layers;
  }
  // Finger 2, so that a tap does not get mixed up with finger 1, which draws the slides.
  void tap(Vec2 point) {
    host.touchDown(2, point);
    host.touchUp(2, point);
  }
  void fingerDownAt(int x, int y) { host.touchDown(1, cell(x, y)); }
  // Space with the keys' cursor on the cell.
  void keysStartAt(int x, int y) {
    // Puts the cursor there directly; walking it with the arrow keys would depend on where it
    // stood before.
    layer->placeCursor(Index2i::create(x, y));
    press(KeyCode::Space);
  }
  void press(KeyCode code, int times = 1) {
    for (int i = 0; i < times; ++i) host.pressKey(KeyEvent::of(code));
  }
  // Space on the cursor, then an arrow onto each next cell of `cells`.
  void pressAlong(const Cells& cells) {
    // The cursor must already be on the first cell, and each next cell must share a side with the
    // one before. Slide A gives Space, Left, Down, Down; a diagonal pair would be taken for a step
    // sideways.
    press(KeyCode::Space);
    for (size_t i = 1; i < cells.size(); ++i) {
      const int dx = cells[i].first - cells[i - 1].first;
      const int dy = cells[i].second - cells[i - 1].second;
      press(dx < 0   ? KeyCode::Left
            : dx > 0 ? KeyCode::Right
            : dy < 0 ? KeyCode::Down
                     : KeyCode::Up);
    }
  }
  std::pair<int, int> cursor() const { return {layer->getCursorX(), layer->getCursorY()}; }
  size_t pathLength() const { return layer->getSlidingPath()->getPath()->count(); }
  Vec2 pauseButtonPosition() const {
    const GOButton* button = tutorial->getPauseButton();
    // Touches are given in screen coordinates, while the button's position is relative to its
    // parent.
    return button->getParent()->convertToWorldSpace(button->getPosition());
  }
  // The files that the game wrote into the writable directory.
  std::set<std::string> writtenFiles() const {
    std::set<std::string> names;
    std::error_code error;
    // With the error code a directory that cannot be opened gives an empty set instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(), error)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
};

// --- The script, step by step

struct Checkpoint {
  // What the script shows at one moment. The name becomes part of the test's name, so it may hold
  // letters and digits only.
  const char* name;
  // Seconds since the start of the script, chosen inside a step and away from its changes.
  float at;
  Keys panels;
  size_t arrows;
  // The holes of the mask; empty: no mask.
  std::function<std::vector<Rect>(const TutorialLayerTest&)> holes;
  // Whether the finger that demonstrates a slide is on show.
  bool finger;
  // The cells on which the player may draw, in the order of the slide; empty while nothing can be
  // drawn.
  Cells enabled;
};

std::vector<Rect> noHoles(const TutorialLayerTest& /*test*/) {
  return {};
}

struct CheckpointParam {
  Checkpoint checkpoint;
  roost::LanguageType language;
};

// GoogleTest finds this through the type's namespace, so it has to stay beside CheckpointParam;
// without it a failure would print the parameter as bytes.
void PrintTo(const CheckpointParam& param, std::ostream* os) {
  *os << param.checkpoint.name << " at " << param.checkpoint.at << " s in "
      << languageName(param.language);
}

class TutorialStepTest : public TutorialLayerTest,
                         public ::testing::WithParamInterface<CheckpointParam> {};

std::vector<Rect> clockHole(const TutorialLayerTest& t) {
  return {squareAround(t.clockPosition(), 34)};
}

// The circles of pointToItemAndBirdAtIndex.
std::vector<Rect> itemAndBirdHoles(const TutorialLayerTest& t, int item, int bird) {
  // The first bird of the string gets a larger hole than the others.
  return {squareAround(t.itemPosition(item), 34),
          squareAround(t.stringBird(bird), bird == 0 ? 34 : 28)};
}

// The holes are functions and not rectangles because they depend on where the clock, the items and
// the birds are, which is known only in a running tutorial. The cut tail shows why the moment
// matters: with "ogbp" it points at bird 3, and after the first cut, when three birds are left, at
// bird 2.
std::vector<Checkpoint> checkpoints() {
  return {
      {"Introduction", 0.6f, {"steps-intro"}, 0, noHoles, false, {}},
      {"Step1PointsAtTheString", 3.5f, {"step-1"}, 1, noHoles, false, {}},
      {"Step1ShowsSlideA",
       5.3f,
       {"step-1"},
       0,
       [](const TutorialLayerTest& t) { return t.birdRects(kSlideA); },
       true,
       kSlideA},
      {"Step2ShowsTheClock", 8.0f, {"step-2"}, 1, clockHole, false, {}},
      {"Step3EmphasisesTheOrangeGroup",
       13.0f,
       {"step-3"},
       0,
       [](const TutorialLayerTest& t) { return t.birdRects(kOrangeGroup); },
       false,
       {}},
      {"Step4ShowsTheClockAgain", 19.0f, {"step-4"}, 1, clockHole, false, {}},
      {"Step5ShowsTheOmniBird",
       24.0f,
       {"step-5"},
       1,
       [](const TutorialLayerTest& t) {
         return std::vector<Rect>{squareAround(t.stringBird(1), 28)};
       },
       false,
       {}},
      {"Step6ShowsSlideB",
       30.5f,
       {"step-6"},
       0,
       [](const TutorialLayerTest& t) { return t.birdRects(kSlideB); },
       true,
       kSlideB},
      {"ItemsIntroduction", 40.0f, {"items-intro"}, 0, noHoles, false, {}},
      {"StopWatch",
       43.0f,
       {"items-intro", "item-stop-watch"},
       2,
       [](const TutorialLayerTest& t) {
         return std::vector<Rect>{squareAround(t.itemPosition(0), 34),
                                  squareAround(t.clockPosition(), 34)};
       },
       false,
       {}},
      {"CutTailAtTheLastBird",
       51.0f,
       {"items-intro", "item-cut-tail"},
       2,
       [](const TutorialLayerTest& t) { return itemAndBirdHoles(t, 1, 3); },
       false,
       {}},
      {"CutTailAtTheNewLastBird",
       54.8f,
       {"items-intro", "item-cut-tail"},
       2,
       [](const TutorialLayerTest& t) { return itemAndBirdHoles(t, 1, 2); },
       false,
       {}},
      {"OmniEggAtTheFirstBird",
       59.0f,
       {"items-intro", "item-omni-egg"},
       2,
       [](const TutorialLayerTest& t) { return itemAndBirdHoles(t, 2, 0); },
       false,
       {}},
      {"OmniEggAtTheSecondBird",
       63.3f,
       {"items-intro", "item-omni-egg"},
       2,
       [](const TutorialLayerTest& t) { return itemAndBirdHoles(t, 2, 1); },
       false,
       {}},
      {"Finish", 68.0f, {"finish"}, 0, noHoles, false, {}},
  };
}

std::vector<CheckpointParam> checkpointParams() {
  std::vector<CheckpointParam> params;
  // Each checkpoint is repeated in each language, since the panels are recognised by their
  // translated texts.
  for (const Language& language : kLanguages) {
    for (const Checkpoint& checkpoint : checkpoints())
      params.push_back({checkpoint, language.type});
  }
  return params;
}

TEST_P(TutorialStepTest, ShowsItsPanelArrowsMaskAndFinger) {
  const Checkpoint& c = GetParam().checkpoint;
  startTutorial(GetParam().language);
  playTo(c.at);
  EXPECT_EQ(keysOnShow(), c.panels);
  EXPECT_EQ(tagged(Layer::kArrowTag).size(), c.arrows);
  // Worked out after playTo, when the birds and items stand where the mask was cut for them.
  const std::vector<Rect> holes = c.holes(*this);
  if (holes.empty()) {
    EXPECT_TRUE(tagged(Layer::kMaskTag).empty());
  } else {
    // Stops here if the count is wrong, because maskHoles would then answer an empty list and the
    // comparison would say little.
    ASSERT_EQ(tagged(Layer::kMaskTag).size(), 1u);
    EXPECT_TRUE(sameHoles(maskHoles(), holes));
  }
  EXPECT_EQ(tagged(Layer::kFingerTag).size(), c.finger ? 1u : 0u);
  EXPECT_EQ(enabledCells(), c.enabled);
  EXPECT_EQ(tutorial->isFinished(), c.at >= kFinishedAt);
  EXPECT_TRUE(reports.assertions().empty());
}

// Test names must be unique within the suite, hence the language at the end. Any language but
// Chinese is named English here, so a third one in the list would make names clash.
INSTANTIATE_TEST_SUITE_P(Script, TutorialStepTest, ::testing::ValuesIn(checkpointParams()),
                         [](const ::testing::TestParamInfo<CheckpointParam>& param) {
                           return std::string(param.param.checkpoint.name) +
                                  (param.param.language == roost::LanguageType::Chinese
                                       ? "Chinese"
                                       : "English");
                         });

// --- Setting up

TEST_F(TutorialLayerTest, DrivesAPlayLayerThatTakesNoTouchesAndRunsNoClockOfItsOwn) {
  // Leisure differs from the mode the tutorial plays in, so the change to classic can be seen.
  globals::gameSetting()->setGameMode(GAME_MODE_LEISURE);
  startTutorial();
  EXPECT_TRUE(globals::tutorial());
  // Set as soon as the tutorial starts, not when it is finished.
  EXPECT_TRUE(globals::gameSetting()->getTutored());
  EXPECT_EQ(globals::gameSetting()->getGameMode(), GAME_MODE_CLASSIC);
  EXPECT_EQ(layer->getParent(), tutorial);
  // Below 0, so that panels, masks and arrows of the tutorial are drawn over the play layer.
  EXPECT_EQ(layer->getZOrder(), -1);
  EXPECT_EQ(layer->getScorer()->getDelegate(), tutorial);
  ASSERT_EQ(layer->getItemBar()->getItemArray()->count(), 3u) << "classic: with the stop watch";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(item(i)->getDelegate(), tutorial) << i;
  // The tutorial receives touches and keys itself and decides which of them reach the play layer.
  EXPECT_FALSE(layer->isTouchEnabled());
  EXPECT_FALSE(layer->isKeypadEnabled());
  EXPECT_TRUE(layer->getClock()->getPaused());
  // The string has to be exactly this for slide A to complete the orange group.
  EXPECT_EQ(stringColors(), "obob");
  // No ready-go banner: the play layer was never paused.
  EXPECT_FALSE(layer->getPaused());
  for (roost::Object* child : *tutorialScene->getChildren()) {
    EXPECT_EQ(dynamic_cast<GOReadyGo*>(child), nullptr);
  }
  // The tutorial's own pause button stands where the play layer's is hidden.
  EXPECT_FALSE(layer->getPauseButton()->isVisible());
  const GOButton* own = tutorial->getPauseButton();
  ASSERT_NE(own, nullptr);
  // Compared in screen coordinates because the two buttons have different parents.
  EXPECT_EQ(pauseButtonPosition(), layer->getPauseButton()->getParent()->convertToWorldSpace(
                                       layer->getPauseButton()->getPosition()));
  EXPECT_EQ(own->getParent()->getZOrder(), 1);
  EXPECT_TRUE(tutorial->isTouchEnabled());
  EXPECT_TRUE(tutorial->isKeypadEnabled());

  // The board is laid, each bird appearing, when the introduction has gone.
  EXPECT_EQ(boardColors(), kEmptyBoard);
  playTo(1.6f);
  EXPECT_EQ(boardColors(), kFixedBoard);
}

// --- The player's slides

TEST_F(TutorialLayerTest, OnlyTheDemonstratedSlideCanBeDrawn) {
  startTutorial();
  // Before the finger shows the slide, nothing can be drawn.
  playTo(3.5f);
  draw({{4, 3}, {3, 3}});
  EXPECT_EQ(boardColors(), kFixedBoard);
  // The finger that was refused must be lifted, so that the next attempt begins with a new touch.
  host.touchUp(1, cell(3, 3));

  playTo(5.3f);
  struct Attempt {
    const char* name;
    Cells cells;
    Rows drawn;
  };
  // The drawn rows show the board while the finger is still down. Moving off the slide leaves the
  // orange bird on (4, 3) alone. Moving back from (3, 2) to (3, 3) takes the bird on (3, 2) off
  // again and keeps the first two.
  const Attempt attempts[] = {
      {"a start on the second cell of the slide", {{3, 3}, {3, 2}}, kFixedBoard},
      {"a start on an empty cell beside the slide", {{5, 3}, {4, 3}}, kFixedBoard},
      {"a move off the slide",
       {{4, 3}, {5, 3}, {4, 4}},
       {".......", ".......", ".o.o...", "..o.o..", "..b.o..", "..b.g..", "....gg."}},
      {"a move back",
       {{4, 3}, {3, 3}, {3, 2}, {3, 3}},
       {".......", ".......", ".o.o...", "..obo..", "..b.o..", "..b.g..", "....gg."}},
  };
  for (const Attempt& a : attempts) {
    draw(a.cells);
    EXPECT_EQ(boardColors(), a.drawn) << a.name;
    // A second finger cannot take over the slide.
    host.touchDown(3, cell(4, 3));
    host.touchMove(3, cell(3, 3));
    host.touchUp(3, cell(3, 3));
    EXPECT_EQ(boardColors(), a.drawn) << a.name;
    // Lifted before the end, the slide comes off again and the step waits.
    host.touchUp(1, cell(a.cells.back().first, a.cells.back().second));
    EXPECT_EQ(boardColors(), kFixedBoard) << a.name;
    EXPECT_EQ(tutorial->getPathsDone(), 0) << a.name;
    // The cells stay open after a failed attempt, otherwise the script would wait for a slide that
    // nobody could draw.
    EXPECT_EQ(enabledCells(), kSlideA) << a.name;
  }

  // Input stopping under a finger (the pause layer) takes the slide back too.
  draw({{4, 3}, {3, 3}});
  tutorial->enableTouch(false);
  EXPECT_EQ(boardColors(), kFixedBoard);
  tutorial->enableTouch(true);
  // This lift belongs to a slide that has already been withdrawn. The full slide after it shows
  // that a new touch is accepted.
  host.touchUp(1, cell(3, 3));

  slide(kSlideA);
  EXPECT_EQ(tutorial->getPathsDone(), 1);
  EXPECT_EQ(boardColors(), kAfterSlideA);
  EXPECT_TRUE(enabledCells().empty());
  // The string for slide B is dealt with the end of slide A; its second bird is the omni bird that
  // steps 5 and 7 need.
  EXPECT_EQ(stringColors(), "b*gg");
  // Nothing more can be drawn until the next slide is shown.
  draw({{5, 3}});
  EXPECT_EQ(boardColors(), kAfterSlideA);
  host.touchUp(1, cell(5, 3));
}

TEST_F(TutorialLayerTest, TheKeysDrawOnlyTheDemonstratedSlide) {
  startTutorial();
  playTo(3.5f);
  // Before the finger shows the slide, Space starts nothing.
  press(KeyCode::Space);
  EXPECT_EQ(boardColors(), kFixedBoard);
  EXPECT_FALSE(layer->isDrawingByKeys());

  playTo(5.3f);
  EXPECT_EQ(cursor(), std::make_pair(4, 3)) << "the cursor waits where the slide starts";
  // Moves to (5, 3), which is off the slide. The cursor may go there as long as nothing is being
  // drawn.
  press(KeyCode::Right);
  press(KeyCode::Space);
  EXPECT_EQ(boardColors(), kFixedBoard) << "a start beside the slide";
  press(KeyCode::Left);
  press(KeyCode::Space);
  const Rows firstCell = {".......", ".......", ".o.o...", "..o.o..",
                          "..b.o..", "..b.g..", "....gg."};
  EXPECT_EQ(boardColors(), firstCell);
  press(KeyCode::Right);
  press(KeyCode::Up);
  // During a slide the arrows are bound to its cells: a refused step leaves both the board and the
  // cursor where they were.
  EXPECT_EQ(boardColors(), firstCell) << "steps off the slide";
  EXPECT_EQ(cursor(), std::make_pair(4, 3));
  press(KeyCode::Left);
  // The cursor returns to (4, 3), and the blue bird that Left had laid on (3, 3) goes.
  press(KeyCode::Right);
  EXPECT_EQ(boardColors(), firstCell) << "a step back takes the second cell off";
  // A finger cannot take over the keys' slide.
  host.touchDown(3, cell(4, 3));
  host.touchMove(3, cell(3, 3));
  host.touchUp(3, cell(3, 3));
  EXPECT_EQ(boardColors(), firstCell);
  press(KeyCode::Backspace);
  EXPECT_EQ(boardColors(), kFixedBoard);
  EXPECT_FALSE(layer->isDrawingByKeys());

  // Nor the keys a finger's.
  draw({{4, 3}});
  press(KeyCode::Left);
  press(KeyCode::Space);
  // While a finger draws, the arrow does not move the cursor and Space adds nothing, so the path
  // keeps its single cell.
  EXPECT_EQ(pathLength(), 1u);
  EXPECT_EQ(cursor(), std::make_pair(4, 3));
  host.touchUp(1, cell(4, 3));

  // P pauses, and the half-drawn slide comes off; back resumes.
  press(KeyCode::Space);
  press(KeyCode::Left);
  host.pressKey(KeyEvent::typed('p'));
  ASSERT_EQ(pauseLayers().size(), 1u);
  EXPECT_TRUE(tutorial->getPaused());
  // Pausing withdraws the unfinished slide, so that no half-laid birds wait under the pause layer
  // and the step can be done from its start.
  EXPECT_EQ(boardColors(), kFixedBoard);
  EXPECT_EQ(tutorial->getPathsDone(), 0);
  host.pressBack();
  EXPECT_FALSE(tutorial->getPaused());

  // The slide from its first cell is laid at its last.
  press(KeyCode::Right);
  // The cursor had stayed on (3, 3) when the slide was withdrawn. The step to the right has put it
  // back on (4, 3), where pressAlong needs it.
  pressAlong(kSlideA);
  EXPECT_EQ(tutorial->getPathsDone(), 1);
  EXPECT_EQ(boardColors(), kAfterSlideA);
  EXPECT_EQ(stringColors(), "b*gg");
  press(KeyCode::Right);
  press(KeyCode::Space);
  EXPECT_EQ(boardColors(), kAfterSlideA) << "nothing more until the next slide is shown";
  EXPECT_TRUE(reports.assertions().empty());
}

// Ways to start a slide while slide A is shown, and whether the start is
// answered by showing the slide again.
struct WrongStart {
  // Each start is made by finger or by keys on one cell; (3, 3) and (3, 1) belong to slide A, (5,
  // 3) does not.
  const char* name;
  std::function<void(TutorialLayerTest&)> start;
  bool answered;
};

void PrintTo(const WrongStart& start, std::ostream* os) {
  *os << start.name;
}

class TutorialWrongStartTest : public TutorialLayerTest,
                               public ::testing::WithParamInterface<WrongStart> {};

// A start beside the slide goes unanswered: the player may not mean the slide at all, and the
// finger must go on undisturbed.
const WrongStart kWrongStarts[] = {
    {"FingerOnTheSecondCell", [](TutorialLayerTest& t) { t.fingerDownAt(3, 3); }, true},
    {"FingerOnTheLastCell", [](TutorialLayerTest& t) { t.fingerDownAt(3, 1); }, true},
    {"FingerBesideTheSlide", [](TutorialLayerTest& t) { t.fingerDownAt(5, 3); }, false},
    {"KeysOnTheSecondCell", [](TutorialLayerTest& t) { t.keysStartAt(3, 3); }, true},
    {"KeysBesideTheSlide", [](TutorialLayerTest& t) { t.keysStartAt(5, 3); }, false},
};

// A start on a lit cell of the slide that is not its first is answered at
// once: lights over the slide's cells shake, the finger starts again from the
// first cell, whose light pulses while the finger goes round once.
TEST_P(TutorialWrongStartTest, IsAnsweredByShowingTheSlideAgain) {
  const WrongStart& s = GetParam();
  startTutorial();
  // Before any slide is shown a start anywhere is not answered.
  playTo(3.5f);
  host.touchDown(1, cell(3, 3));
  host.touchUp(1, cell(3, 3));
  EXPECT_TRUE(tagged(Layer::kCellLightTag).empty());

  playTo(5.3f);
  const roost::Node* oldFinger = onlyTagged<roost::Node>(Layer::kFingerTag);
  ASSERT_NE(oldFinger, nullptr);
  // If the finger stood on the first cell at this moment, a restart could not be told from no
  // restart.
  ASSERT_NE(oldFinger->getPosition(), cell(4, 3)) << "the finger is on its way";
  s.start(*this);
  EXPECT_EQ(boardColors(), kFixedBoard);
  const std::vector<roost::Node*> lights = tagged(Layer::kCellLightTag);
  if (!s.answered) {
    EXPECT_TRUE(lights.empty());
    // The same node and not merely a finger: the demonstration was not started again.
    EXPECT_EQ(onlyTagged<roost::Node>(Layer::kFingerTag), oldFinger);
    host.touchUp(1, cell(5, 3));
    return;
  }
  std::vector<Vec2> lit;
  for (const roost::Node* light : lights) lit.push_back(light->getPosition());
  std::vector<Vec2> slideCells;
  for (const auto& [x, y] : kSlideA) slideCells.push_back(cell(x, y));
  auto byPosition = [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); };
  // The order of the lights among the children is not fixed, so both lists are sorted by position
  // before they are compared.
  std::sort(lit.begin(), lit.end(), byPosition);
  std::sort(slideCells.begin(), slideCells.end(), byPosition);
  EXPECT_EQ(lit, slideCells);
  const roost::Node* finger = onlyTagged<roost::Node>(Layer::kFingerTag);
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->getPosition(), cell(4, 3)) << "the finger starts again";

  // They shake sideways about their cells.
  float leftmost = lights.front()->getPosition().x;
  float rightmost = leftmost;
  // The shake swings both ways, so the extremes are collected over 18 frames, 0.3 s; a single
  // frame might catch the light passing its cell.
  for (int frame = 0; frame < 18; ++frame) {
    host.advanceFrames(1);
    leftmost = std::min(leftmost, lights.front()->getPosition().x);
    rightmost = std::max(rightmost, lights.front()->getPosition().x);
  }
  EXPECT_GE(rightmost - leftmost, 8.0f);

  // A second wrong start renews the answer and does not pile lights up.
  s.start(*this);
  // Still one light for each of the four cells, so the first set was replaced and not added to.
  EXPECT_EQ(tagged(Layer::kCellLightTag).size(), 4u);
  host.advanceFrames(40);
  // Then only the first cell's light is left, pulsing.
  const roost::Node* first = onlyTagged<roost::Node>(Layer::kCellLightTag);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getPosition(), cell(4, 3));
  // The pulse is measured by the ratio of the largest scale to the smallest, whatever the light's
  // own scale may be.
  float smallest = first->getScale();
  float largest = smallest;
  for (int frame = 0; frame < 60; ++frame) {
    host.advanceFrames(1);
    smallest = std::min(smallest, first->getScale());
    largest = std::max(largest, first->getScale());
  }
  EXPECT_GT(largest, 1.1f * smallest);
  // Gone by the end of the finger's round; the slide is still to draw.
  host.advanceFrames(90);
  EXPECT_TRUE(tagged(Layer::kCellLightTag).empty());
  EXPECT_EQ(tagged(Layer::kFingerTag).size(), 1u);
  EXPECT_EQ(enabledCells(), kSlideA);
  EXPECT_EQ(tutorial->getPathsDone(), 0);
  EXPECT_EQ(boardColors(), kFixedBoard);

  // The lights go with the slide once it is drawn.
  host.touchUp(1, cell(3, 3));
  // Answered a third time, so that the lights are on show when the right slide is drawn and have
  // to go because of it.
  s.start(*this);
  host.touchUp(1, cell(3, 3));
  EXPECT_EQ(tagged(Layer::kCellLightTag).size(), 4u);
  slide(kSlideA);
  EXPECT_EQ(tutorial->getPathsDone(), 1);
  host.advanceFrames(30);
  EXPECT_TRUE(tagged(Layer::kCellLightTag).empty());
  EXPECT_TRUE(reports.assertions().empty());
}

INSTANTIATE_TEST_SUITE_P(Slide, TutorialWrongStartTest, ::testing::ValuesIn(kWrongStarts),
                         [](const ::testing::TestParamInfo<WrongStart>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(TutorialLayerTest, TheKeysAloneTakeThePlayerThroughTheTutorialIntoARound) {
  startTutorial();
  TutorialLayer* followed = tutorial;
  // The change to the round's scene lets go of the tutorial. The test holds on to it, since it
  // reads the counts afterwards.
  followed->retain();
  // 100 seconds of 60 frames, well over the length of the script; the bound ends the test if the
  // keys get stuck.
  for (int frame = 0; frame < 100 * 60; ++frame) {
    if (dynamic_cast<GameScene*>(roost::Director::current()->getRunningScene())) break;
    if (followed->isFinished()) {
      // Pressed again in each frame until the round runs, so further presses during the change of
      // scenes are covered too.
      press(KeyCode::Enter);
    } else if (const Cells cells = enabledCells(); !cells.empty()) {
      // A slide is typed within one frame. Its cells close as it is laid, so the next frames press
      // nothing until the script opens the other slide.
      pressAlong(cells);
    }
    host.advanceFrames(1);
  }
  EXPECT_NE(dynamic_cast<GameScene*>(roost::Director::current()->getRunningScene()), nullptr);
  EXPECT_EQ(followed->getPathsDone(), 2);
  EXPECT_EQ(followed->getScoringsDone(), 2);
  EXPECT_TRUE(reports.assertions().empty());
  followed->release();
}

TEST_F(TutorialLayerTest, EachSlideCompletesItsGroupsAndThePlayLayerScoresThem) {
  startTutorial();
  playTo(kSlideAAt + 0.1f);
  EXPECT_EQ(boardColors(), kAfterSlideA);
  // Laying birds scores nothing by itself; the points come when the group vanishes.
  EXPECT_EQ(layer->getScorer()->getScore()->getValue(), 0);

  // Step 3: the six orange birds vanish and score six points.
  playTo(15.2f);
  EXPECT_EQ(boardColors(), kAfterSlideA) << "emphasised first";
  playTo(15.5f);
  // The emphasis runs from 11.2 s for 4.2 s, so the birds go at about 15.4 s, between the two
  // checks. The two blue birds laid or left in the orange group's place stay for slide B.
  EXPECT_EQ(boardColors(),
            (Rows{".......", ".......", ".......", "...b...", "..b....", "..bbg..", "....gg."}));
  playTo(16.1f);
  EXPECT_EQ(tutorial->getScoringsDone(), 1);
  EXPECT_EQ(layer->getScorer()->getScore()->getValue(), 6);

  // Step 7: the omni bird joins the blue and the green group; each of the two
  // paths of six scores double.
  playTo(kSlideBAt + 0.1f);
  EXPECT_EQ(boardColors(), kAfterSlideB);
  EXPECT_EQ(tutorial->getPathsDone(), 2);
  playTo(33.5f);
  // The mask shows the two groups one after the other, and which comes first is left open. Both
  // orders are accepted, but the same group twice is not.
  const std::vector<Rect> first = maskHoles();
  playTo(34.9f);
  const std::vector<Rect> second = maskHoles();
  const std::vector<Rect> blue = birdRects(kBlueGroup);
  const std::vector<Rect> green = birdRects(kGreenGroup);
  EXPECT_TRUE((sameHoles(first, blue) && sameHoles(second, green)) ||
              (sameHoles(first, green) && sameHoles(second, blue)))
      << describe(first) << "then " << describe(second);
  playTo(35.8f);
  EXPECT_EQ(boardColors(), kAfterSlideB);
  playTo(36.0f);
  // Both groups vanish together after both have been shown. Removed one by one, the first would
  // take the omni bird that the second needs.
  EXPECT_EQ(boardColors(), kEmptyBoard);
  playTo(37.1f);
  EXPECT_EQ(tutorial->getScoringsDone(), 2);
  // Six points from step 3, then 6 * 2 = 12 for each of the two paths: 6 + 24 = 30. The shared
  // omni bird counts in both.
  EXPECT_EQ(layer->getScorer()->getScore()->getValue(), 6 + 2 * 12);
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(TutorialLayerTest, EmphasisPulsesEveryBirdOfTheGroup) {
  startTutorial();
  // Six pulses in 4.2 s from 11.2 s: each half of a pulse takes 0.35 s.
  struct Moment {
    float at;
    float scale;
  };
  // A bird is smallest in the middle of a pulse and back at full size at its end: 0.9 at 11.55 s,
  // 1 at 11.9 s, 0.9 at 12.25 s. At 15.4 s the sixth pulse ends, and the birds must be at scale 1
  // again.
  const Moment moments[] = {
      {11.2f + 0.35f, 0.9f}, {11.2f + 0.7f, 1}, {11.2f + 1.05f, 0.9f}, {11.2f + 4.2f, 1}};
  for (const Moment& m : moments) {
    playTo(m.at);
    for (const auto& [x, y] : kOrangeGroup) {
      EXPECT_NEAR(layer->getBoard()->birdAtIndex(Index2i::create(x, y))->getSprite()->getScale(),
                  m.scale, 0.01f)
          << x << ", " << y << " at " << m.at;
    }
  }
}

TEST_F(TutorialLayerTest, TheClockRunsOnlyWhenTheScriptSwitchesItOn) {
  startTutorial();
  // The clock ticks once a second.
  struct Moment {
    float at;
    bool running;
    float elapsed;  // < 0: whatever it was at the moment before
  };
  // The rows must be in order of time, because the script is only played forward and a negative
  // value refers to the row above. The clock stops at 3 in the first run, still shows 3 at 19.7 s,
  // is set back to 0 by 19.9 s and starts again from there for the stop watch.
  const Moment moments[] = {
      {6.8f, false, 0},  {9.8f, true, 2},   {12.0f, false, 3}, {19.7f, false, -1},
      {19.9f, false, 0}, {41.4f, false, 0}, {44.0f, true, 2},
  };
  float before = 0;
  for (const Moment& m : moments) {
    playTo(m.at);
    EXPECT_EQ(!layer->getClock()->getPaused(), m.running) << m.at;
    EXPECT_NEAR(clockElapsed(), m.elapsed < 0 ? before : m.elapsed, 1e-4) << m.at;
    before = clockElapsed();
  }
}

// --- The items

TEST_F(TutorialLayerTest, TheScriptUsesEachItemOnTheTutorialsOwnInventory) {
  Inventory* real = globals::realInventory();
  // Read before the tutorial starts, so that anything it took from the player would show at the
  // end.
  const int realUnits[] = {real->amountForItem("stop-watch"), real->amountForItem("cut-tail"),
                           real->amountForItem("omni-egg")};
  startTutorial();
  playTo(41.0f);
  EXPECT_EQ(stringColors(), kItemsString);
  // While the tutorial flag is set, the common way to the inventory leads to the tutorial's own,
  // which the items then use without knowing of it.
  EXPECT_EQ(globals::inventory(), globals::fakeInventory());

  // The stop watch takes the clock over and is held with it.
  playTo(46.0f);
  GOItemStopWatch* stopWatch = dynamic_cast<GOItemStopWatch*>(item(0));
  ASSERT_NE(stopWatch, nullptr);
  EXPECT_TRUE(stopWatch->getRunning());
  EXPECT_EQ(layer->getWorkingStopWatch(), stopWatch);
  const float heldAt = clockElapsed();
  playTo(48.6f);
  EXPECT_TRUE(stopWatch->getPaused());
  // 2.6 s have gone by since the reading at 46 s, and the clock has not moved: it was stopped
  // together with the watch.
  EXPECT_NEAR(clockElapsed(), heldAt, 1e-4);

  // The cut tail takes the last bird twice, the omni egg turns the first two.
  playTo(54.0f);
  EXPECT_EQ(stringColors(), "ogb");
  playTo(57.0f);
  EXPECT_EQ(stringColors(), "og");
  playTo(62.6f);
  EXPECT_EQ(stringColors(), "*g");
  playTo(65.6f);
  EXPECT_EQ(stringColors(), "**");

  playTo(68.0f);
  FakeInventory* fake = globals::fakeInventory();
  EXPECT_EQ(fake->amountForItem("stop-watch"), 2) << "charged only when its minute is over";
  // Each use takes one of the two units the tutorial gives, so two cuts and two eggs leave none.
  EXPECT_EQ(fake->amountForItem("cut-tail"), 0);
  EXPECT_EQ(fake->amountForItem("omni-egg"), 0);
  EXPECT_EQ(real->amountForItem("stop-watch"), realUnits[0]);
  EXPECT_EQ(real->amountForItem("cut-tail"), realUnits[1]);
  EXPECT_EQ(real->amountForItem("omni-egg"), realUnits[2]);
  EXPECT_TRUE(reports.assertions().empty());
}

// The sliding path deals a new string from the game's random source at the
// end of each slide. Seeded once at launch, the source goes on from one run of
// the tutorial to the next, so each run finds it elsewhere; none of it may
// show. Seeds 16 and 35 deal an omni bird second and first after slide B: the
// first egg would turn a bird other than the one its arrow shows, and the
// second find nothing to turn.
class TutorialDrawsTest : public TutorialLayerTest, public ::testing::WithParamInterface<long> {};

TEST_P(TutorialDrawsTest, EveryRunShowsTheItemsOnTheSameStringAndUsesEachEgg) {
  // Must come before the start, as the strings are dealt from this source while the tutorial runs.
  util::seedRandom(GetParam());
  startTutorial();
  playTo(kSlideBAt + 0.1f);
  EXPECT_EQ(stringColors(), kItemsString) << "as slide B is laid";
  playTo(59.0f);
  EXPECT_EQ(stringColors(), kItemsString.substr(0, 2)) << "before the eggs";
  playTo(62.6f);
  // The second letter is compared as well: an egg that had found an omni bird in first place would
  // have turned the next one instead.
  EXPECT_EQ(stringColors(), "*" + kItemsString.substr(1, 1)) << "the bird the arrow showed";
  playTo(68.0f);
  EXPECT_EQ(stringColors(), "**");
  // An egg with nothing left to turn would not be charged and would remain here.
  EXPECT_EQ(globals::fakeInventory()->amountForItem("omni-egg"), 0) << "both eggs used";
  EXPECT_TRUE(reports.assertions().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialDrawsTest, ::testing::Values(1L, 16L, 35L));

TEST_F(TutorialLayerTest, EachStartResetsTheTutorialsInventoryOnly) {
  Inventory* real = globals::realInventory();
  // Used as the items use them: asked for first.
  real->amountForItem("cut-tail");
  // One unit less than before makes the player's amount differ from a fresh one, so a reset of the
  // wrong inventory could be seen.
  real->useItem("cut-tail", 1);
  const int realCutTails = real->amountForItem("cut-tail");
  struct Case {
    const char* name;
    bool flag;  // the tutorial flag as the layer is made
  };
  // A layer made before the flag is set must not reach the player's inventory.
  const Case cases[] = {{"by the tutorial scene", true}, {"with the flag still clear", false}};
  for (const Case& c : cases) {
    globals::fakeInventory()->amountForItem("cut-tail");
    // Takes both units; the layer made below has to bring the amount back to 2.
    globals::fakeInventory()->useItem("cut-tail", 2);
    ASSERT_EQ(globals::fakeInventory()->amountForItem("cut-tail"), 0) << c.name;
    // Set just before the layer is made, because the reset happens while it is being created and
    // must not depend on this flag.
    globals::setTutorial(c.flag);
    ASSERT_NE(TutorialLayer::create(), nullptr) << c.name;
    EXPECT_EQ(globals::fakeInventory()->amountForItem("cut-tail"), 2) << c.name;
    EXPECT_EQ(real->amountForItem("cut-tail"), realCutTails) << c.name;
    globals::setTutorial(false);
  }
  startTutorial();
  // The start after these cases finds the amounts full as well, and the item's button follows the
  // amount.
  EXPECT_TRUE(item(1)->isEnabled()) << "two cut tails again";
}

// --- The end

TEST_F(TutorialLayerTest, NothingOfThePlayersOwnChangesButTutored) {
  // The mode chosen here has to survive the tutorial, which switches to classic for as long as it
  // runs.
  globals::gameSetting()->setGameMode(GAME_MODE_INSANE);
  const std::set<std::string> before = writtenFiles();
  startTutorial();
  playTo(68.0f);
  ASSERT_TRUE(tutorial->isFinished());
  std::set<std::string> expected = before;
  // The setting file holds the tutored mark. As a set is compared, it makes no difference whether
  // the file was there before.
  expected.insert("game-setting");
  EXPECT_EQ(writtenFiles(), expected) << "no saved round, history or inventory";
  EXPECT_FALSE(globals::gameState()->loadable());
  EXPECT_EQ(globals::gameSetting()->getGameMode(), GAME_MODE_CLASSIC) << "while it runs";

  tap({100, 150});
  // Long enough for the fade into the round to end, so that the running scene is the new one.
  host.advanceTime(0.6f);
  EXPECT_NE(dynamic_cast<GameScene*>(roost::Director::current()->getRunningScene()), nullptr);
  EXPECT_FALSE(globals::tutorial());
  EXPECT_TRUE(globals::gameSetting()->getTutored());
  // The player's mode comes back on leaving, and the round that now starts is played in it.
  EXPECT_EQ(globals::gameSetting()->getGameMode(), GAME_MODE_INSANE);
}

TEST_F(TutorialLayerTest, AfterTheLastPanelOneTouchAnywhereOrSpaceOrEnterStartsOneRound) {
  struct Case {
    const char* name;
    std::function<void(TutorialLayerTest&)> press;
  };
  const Case cases[] = {
      {"a touch on the board",
       [](TutorialLayerTest& t) {
         t.tap({400, 200});
       }},
      {"a touch beside it",
       [](TutorialLayerTest& t) {
         t.tap({100, 150});
       }},
      {"Space", [](TutorialLayerTest& t) { t.press(KeyCode::Space); }},
      {"Enter", [](TutorialLayerTest& t) { t.press(KeyCode::Enter); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startTutorial();
    // Slightly too early on purpose: a press before the script has finished must neither start the
    // round nor be remembered for later.
    playTo(kFinishedAt - 0.2f);
    c.press(*this);
    EXPECT_FALSE(roost::Director::current()->isInTransition()) << "not yet finished";
    playTo(kFinishedAt + 0.1f);
    press(KeyCode::Left);
    press(KeyCode::Backspace);
    EXPECT_FALSE(roost::Director::current()->isInTransition()) << "only a press starts it";
    c.press(*this);
    ASSERT_TRUE(roost::Director::current()->isInTransition());
    // During the fade the running scene is the transition itself, so it can be told from the round
    // that follows.
    roost::Scene* fading = roost::Director::current()->getRunningScene();
    c.press(*this);
    host.advanceTime(0.2f);
    // Presses at the start and in the middle of the fade must be ignored; each one accepted would
    // begin another round.
    c.press(*this);
    host.advanceTime(0.4f);
    roost::Scene* next = roost::Director::current()->getRunningScene();
    EXPECT_NE(dynamic_cast<GameScene*>(next), nullptr);
    EXPECT_NE(next, fading);
    // A second round waiting behind the first would have replaced it within this second.
    host.advanceTime(1);
    EXPECT_EQ(roost::Director::current()->getRunningScene(), next) << "one round only";
    // The fixture's hold on the scene is given up and cleared here, because the next case starts a
    // tutorial of its own.
    tutorialScene->release();
    tutorialScene = nullptr;
  }
}

TEST_F(TutorialLayerTest, TheAutomaticPlayerFollowsThePromptsIntoARound) {
  startTutorial();
  AutoPlayer player(AutoPlayer::atFingerSpeed());
  TutorialLayer* followed = tutorial;
  followed->retain();
  // Well past the end of the script at a person's pace.
  for (int frame = 0; frame < 100 * 60; ++frame) {
    // The player acts before each frame on what is shown then, as a person would, and is told
    // nothing about the script.
    player.step();
    host.advanceFrames(1);
    if (dynamic_cast<GameScene*>(roost::Director::current()->getRunningScene())) break;
  }
  EXPECT_NE(dynamic_cast<GameScene*>(roost::Director::current()->getRunningScene()), nullptr);
  EXPECT_EQ(followed->getPathsDone(), 2);
  EXPECT_EQ(followed->getScoringsDone(), 2);
  EXPECT_TRUE(followed->isFinished());
  EXPECT_TRUE(reports.assertions().empty());
  followed->release();
}

// --- Pausing

TEST_F(TutorialLayerTest, PausingHoldsTheScriptWhereItStands) {
  startTutorial();
  playTo(8.0f);
  tap(pauseButtonPosition());
  EXPECT_FALSE(tutorial->isKeypadEnabled()) << "the back key is off during the pulse";
  // The button pulses before it pauses, so the pause layer is there only after this wait.
  host.advanceTime(0.25f);
  ASSERT_EQ(pauseLayers().size(), 1u);
  EXPECT_TRUE(tutorial->getPaused());
  const float elapsed = clockElapsed();
  const Keys shown = keysOnShow();
  const size_t arrows = tagged(Layer::kArrowTag).size();

  // Twenty seconds under the pause layer change nothing.
  host.advanceTime(20);
  EXPECT_NEAR(clockElapsed(), elapsed, 1e-4);
  EXPECT_EQ(keysOnShow(), shown);
  EXPECT_EQ(tagged(Layer::kArrowTag).size(), arrows);
  // A finger on the board below the pause layer must lay nothing.
  draw({{5, 3}});
  EXPECT_EQ(boardColors(), kAfterSlideA);
  host.touchUp(1, cell(5, 3));

  // The back key on the pause layer resumes; step 2 ends 1.65 s later, as it
  // would have 1.65 s after the pause.
  host.pressBack();
  EXPECT_TRUE(pauseLayers().empty());
  EXPECT_FALSE(tutorial->getPaused());
  EXPECT_TRUE(tutorial->isKeypadEnabled());
  // 1.5 s is just short of the 1.65 s left of step 2, and the 0.3 s after it lead past its end.
  // The script has lost no time and gained none.
  host.advanceTime(1.5f);
  EXPECT_EQ(keysOnShow(), Keys{"step-2"});
  EXPECT_FALSE(layer->getClock()->getPaused());
  host.advanceTime(0.3f);
  EXPECT_TRUE(layer->getClock()->getPaused());
}

TEST_F(TutorialLayerTest, QuickPressesOpenOnePauseLayer) {
  enum class Press { Button, BackKey, Pause };
  struct Step {
    Press press;
    // Seconds until the next press; 0.1 falls within the button's pulse, 0 means straight after.
    float waitAfter;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"the button, then the back key during its pulse",
       {{Press::Button, 0.1f}, {Press::BackKey, 0}}},
      {"the back key, then the button", {{Press::BackKey, 0}, {Press::Button, 0}}},
      {"the button twice", {{Press::Button, 0.1f}, {Press::Button, 0}}},
      {"a second pause from elsewhere", {{Press::BackKey, 0}, {Press::Pause, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startTutorial();
    playTo(8.0f);
    for (const Step& step : c.steps) {
      switch (step.press) {
        case Press::Button:
          tap(pauseButtonPosition());
          break;
        case Press::BackKey:
          host.pressBack();
          break;
        case Press::Pause:
          tutorial->pause();
          break;
      }
      host.advanceTime(step.waitAfter);
    }
    // Lets a pulse that is still running end, since its late call to pause is what could open a
    // second layer.
    host.advanceTime(0.5f);
    ASSERT_EQ(pauseLayers().size(), 1u);
    // One resume goes on at once.
    host.pressBack();
    // One press of the back key is enough, so neither a second layer nor a second pause was left
    // behind.
    EXPECT_TRUE(pauseLayers().empty());
    EXPECT_FALSE(tutorial->getPaused());
    // At 8 s step 2 has the clock running, and resuming has to bring that state back.
    EXPECT_FALSE(layer->getClock()->getPaused());
    tutorialScene->release();
    tutorialScene = nullptr;
  }
}

// --- Faults

TEST_F(TutorialLayerTest, GroupsOtherThanExpectedAreReportedAndTheScriptGoesOn) {
  startTutorial();
  playTo(kSlideAAt + 0.1f);
  // One orange bird less: step 3 finds no group of six.
  layer->getBoard()->setColor(kEmptyCell, Index2i::create(1, 4), false);
  playTo(11.3f);
  // Exactly one report is expected. The function is named operator() because the check sits in a
  // lambda of the script.
  EXPECT_EQ(assertionSites(reports),
            (std::vector<std::string>{"Classes/TutorialLayer function:operator()"}));
  // Nothing to score: step 4 follows at once.
  playTo(11.2f + 1.5f);
  EXPECT_EQ(keysOnShow(), Keys{"step-4"});
  // The step counts as scored although no birds went, since the script waits for this count before
  // it goes on.
  EXPECT_EQ(tutorial->getScoringsDone(), 1);
}

}  // namespace
}  // namespace tutorial_test
