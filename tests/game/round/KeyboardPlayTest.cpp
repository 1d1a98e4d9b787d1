// Keyboard play on the round's layer, through the headless host's key events:
// the cursor, paths drawn and laid by keys, pausing and the items.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Clock.h"
#include "GOBoard.h"
#include "GOClock.h"
#include "GOItem.h"
#include "GOItemBar.h"
#include "GOScorer.h"
#include "GOString.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "Globals.h"
#include "ObjectArray.h"
#include "PauseLayer.h"
#include "RoundTestSupport.h"
#include "Score.h"
#include "SlidingPath.h"
#include "engine/base/Array.h"
#include "engine/input/KeyEvent.h"
#include "engine/widgets/FocusFrame.h"
#include "support/CaseName.h"

namespace round_test {
namespace {

using roost::KeyCode;
using roost::KeyEvent;

// Rows are listed from the top of the board down while cell coordinates count up from the bottom,
// so index 6 holds row y = 0 and index 5 holds y = 1.
const Rows kEmpty(7, ".......");
const Rows kTwoOrange = {".......", ".......", ".......", ".......",
                         ".......", ".......", "oo....."};

class KeyboardPlayTest : public RoundTest {
 protected:
  void press(KeyCode code, int times = 1) {
    for (int i = 0; i < times; ++i) host.pressKey(KeyEvent::of(code));
  }
  void type(char character) { host.pressKey(KeyEvent::typed(character)); }
  // From the cursor's first place, the centre, to (x, y).
  void cursorTo(int x, int y) {
    // Counts from column and row 3, so it is right only while the cursor has not moved yet. For
    // (2, 0) it sends one Left and three Down; a coordinate of 3 sends nothing.
    press(x < 3 ? KeyCode::Left : KeyCode::Right, std::abs(x - 3));
    press(y < 3 ? KeyCode::Down : KeyCode::Up, std::abs(y - 3));
  }
  size_t pathLength() const { return layer->getSlidingPath()->getPath()->count(); }
  float score() const { return layer->getScorer()->getScore()->getValue(); }
  PauseLayer* pauseLayer() const {
    for (roost::Object* child : *scene->getChildren()) {
      if (auto* found = dynamic_cast<PauseLayer*>(child)) return found;
    }
    return nullptr;
  }
  void startPlaying(GameMode mode = GAME_MODE_CLASSIC) {
    startRound(mode);
    skipReadyGo();
  }
};

TEST_F(KeyboardPlayTest, TheCursorShowsAtTheFirstKeyAndStaysOnTheBoard) {
  startPlaying();
  EXPECT_EQ(layer->getCursor(), nullptr) << "no cursor for a player who only touches";
  press(KeyCode::Left);
  ASSERT_NE(layer->getCursor(), nullptr);
  EXPECT_EQ(layer->getCursor()->getParent(), layer);
  EXPECT_EQ(layer->getCursorX(), 2);
  EXPECT_EQ(layer->getCursorY(), 3);
  // Nine steps are more than the seven cells of a side, so each run ends against an edge: Left
  // goes from 2 to 0 and stops there instead of wrapping round.
  press(KeyCode::Left, 9);
  press(KeyCode::Up, 9);
  EXPECT_EQ(layer->getCursorX(), 0);
  EXPECT_EQ(layer->getCursorY(), 6) << "row 6 is the top row";
  press(KeyCode::Right, 9);
  press(KeyCode::Down, 9);
  EXPECT_EQ(layer->getCursorX(), 6);
  EXPECT_EQ(layer->getCursorY(), 0);

  // The ring sits inside the cell it marks.
  const GOBoard* board = layer->getBoard();
  roost::Rect ring;
  ASSERT_TRUE(layer->getCursor()->surroundedRect(&ring));
  const roost::Vec2 centre = board->birdPositionAtIndex(6, 0);
  EXPECT_NEAR(ring.midX(), centre.x, 1e-3f);
  EXPECT_NEAR(ring.midY(), centre.y, 1e-3f);
  // The ring's half width plus the band and the edge around it must fit in half a cell, or the
  // frame would spill over the neighbours. The small tolerance covers float rounding.
  const float reach =
      ring.size.width / 2 + roost::FocusFrame::kBandWidth + roost::FocusFrame::kEdgeWidth;
  EXPECT_LE(reach, board->getCellSize() / 2 + 1e-3f);
  EXPECT_TRUE(boardColors() == kEmpty) << "moving the cursor colours nothing";
}

TEST_F(KeyboardPlayTest, KeysLayAPathAsAFingerDoes) {
  startPlaying();
  setBoard(kTwoOrange);
  setString("oooo");
  cursorTo(2, 0);
  press(KeyCode::Space);
  EXPECT_TRUE(layer->isDrawingByKeys());
  EXPECT_EQ(pathLength(), 1u);
  // Space has coloured (2, 0) with the first of the four oranges; two steps colour x = 3 and 4,
  // which with the two birds makes five. The next step spends the fourth colour at x = 5, and the
  // path is laid without a closing key.
  press(KeyCode::Right, 2);
  EXPECT_EQ(boardColors()[6], "ooooo..") << "each step colours its cell at once";
  EXPECT_EQ(layer->getCursorX(), 4) << "the cursor is the path's end";
  press(KeyCode::Right);
  EXPECT_FALSE(layer->isDrawingByKeys()) << "the string is used up: the path is laid";
  EXPECT_EQ(boardColors(), kEmpty) << "the six oranges vanish";
  host.advanceTime(0.7f);
  EXPECT_FLOAT_EQ(score(), 6);
  EXPECT_FLOAT_EQ(layer->getClock()->getClock()->getElapse(), 0);
  EXPECT_FALSE(layer->getClock()->getPaused());
}

TEST_F(KeyboardPlayTest, SteppingBackAndBackspaceTakeTheLastCellOff) {
  startPlaying();
  setString("ogbp");
  cursorTo(0, 0);
  press(KeyCode::Enter);
  press(KeyCode::Right, 2);
  ASSERT_EQ(boardColors()[6], "ogb....");
  // Left goes back onto the path's previous cell, (1, 0), so it takes b off instead of adding a
  // cell. That colour is then the next one again, which is why Up puts it at (1, 1).
  press(KeyCode::Left);
  EXPECT_EQ(boardColors()[6], "og.....") << "a step back, as a finger sliding back";
  EXPECT_EQ(layer->getCursorX(), 1);
  press(KeyCode::Up);
  EXPECT_EQ(boardColors()[5], ".b.....");
  press(KeyCode::Backspace);
  EXPECT_EQ(boardColors()[5], ".......");
  EXPECT_EQ(layer->getCursorY(), 0);
  // The two cells left, g at (1, 0) and o at (0, 0), come off one press each, and the string has
  // its four colours as before.
  press(KeyCode::Backspace);
  press(KeyCode::Backspace);
  EXPECT_EQ(boardColors(), kEmpty);
  EXPECT_FALSE(layer->isDrawingByKeys()) << "the last cell taken off ends the path";
  EXPECT_EQ(board_test::stringColors(layer->getString()), "ogbp");
}

TEST_F(KeyboardPlayTest, LettingGoOfAShortPathTakesItOffTheBoard) {
  startPlaying();
  setBoard(kTwoOrange);
  setString("oooo");
  cursorTo(2, 0);
  press(KeyCode::Space);
  press(KeyCode::Right, 2);
  // A second Space lets go. The path has three of the string's four cells, so it is taken back and
  // the string keeps its colours.
  press(KeyCode::Space);
  EXPECT_FALSE(layer->isDrawingByKeys());
  EXPECT_EQ(boardColors(), kTwoOrange) << "as a finger lifted too early";
  EXPECT_EQ(board_test::stringColors(layer->getString()), "oooo");
}

TEST_F(KeyboardPlayTest, APathCannotStartOnABirdNorStepOntoOne) {
  startPlaying();
  setBoard({".......", ".......", ".......", ".......", ".......", ".......", "o.g...."});
  setString("bbbb");
  cursorTo(0, 0);
  press(KeyCode::Space);
  EXPECT_FALSE(layer->isDrawingByKeys());
  EXPECT_EQ(pathLength(), 0u);
  press(KeyCode::Right);
  press(KeyCode::Space);
  ASSERT_TRUE(layer->isDrawingByKeys());
  press(KeyCode::Right);
  EXPECT_EQ(pathLength(), 1u) << "the green bird is in the way";
  EXPECT_EQ(layer->getCursorX(), 1) << "and the cursor stays at the path's end";
  press(KeyCode::Up);
  EXPECT_EQ(pathLength(), 2u);
}

TEST_F(KeyboardPlayTest, TheFingerAndTheKeysDoNotDrawAtOnce) {
  startPlaying();
  setString("oooo");
  cursorTo(0, 0);
  press(KeyCode::Space);
  // draw leaves the finger down, so each use here is closed by a touchUp; the second one also
  // shows that lifting after two cells of four takes the path off.
  draw({{4, 4}, {5, 4}});
  EXPECT_EQ(pathLength(), 1u) << "a finger is refused while the keys draw";
  host.touchUp(1, layer->getBoard()->birdPositionAtIndex(5, 4));
  press(KeyCode::Backspace);
  ASSERT_EQ(pathLength(), 0u);

  draw({{4, 4}, {5, 4}});
  // With the finger's path under way Space starts none, Up adds no cell and Backspace removes
  // none: the length stays 2.
  press(KeyCode::Space);
  press(KeyCode::Up);
  press(KeyCode::Backspace);
  EXPECT_EQ(pathLength(), 2u) << "the keys leave the finger's path alone";
  host.touchUp(1, layer->getBoard()->birdPositionAtIndex(5, 4));
  EXPECT_EQ(pathLength(), 0u);
}

TEST_F(KeyboardPlayTest, PPausesAtOnceAndAPauseEndsTheKeysPath) {
  startPlaying();
  setString("oooo");
  // The path starts at the centre, (3, 3), and Right takes it and the cursor to (4, 3); the Right
  // pressed after the pause must leave x at 4.
  press(KeyCode::Space);
  press(KeyCode::Right);
  ASSERT_EQ(pathLength(), 2u);
  type('p');
  EXPECT_TRUE(layer->getPaused());
  EXPECT_NE(pauseLayer(), nullptr);
  EXPECT_EQ(boardColors(), kEmpty) << "the half-drawn path came off";
  press(KeyCode::Right);
  EXPECT_EQ(layer->getCursorX(), 4) << "keys go to the pause layer, not the board";
}

TEST_F(KeyboardPlayTest, NoKeyReachesTheBoardUnderTheReadyGoBanner) {
  // Without skipReadyGo the banner is still up. The cursor is made at the first key that reaches
  // the board, so a null cursor shows that neither key did.
  startRound();
  press(KeyCode::Right);
  press(KeyCode::Space);
  EXPECT_EQ(layer->getCursor(), nullptr);
  EXPECT_EQ(pathLength(), 0u);
}

struct ItemKeyCase {
  const char* name;
  GameMode mode;
  char key;
  const char* used;  // the item that a tap at that place of the bar uses, or ""
};

void PrintTo(const ItemKeyCase& c, std::ostream* out) {
  *out << c.name;
}

class ItemKeyTest : public KeyboardPlayTest, public ::testing::WithParamInterface<ItemKeyCase> {};

// A digit counts places in the bar of the mode played, not fixed items: '2' is cut-tail in the
// classic mode but omni-egg in the leisure mode, whose bar starts with cut-tail.
TEST_P(ItemKeyTest, TheDigitsUseTheBarsItemsFromTheTop) {
  const ItemKeyCase& c = GetParam();
  startPlaying(c.mode);
  setString("ogbp");
  type(c.key);
  // Past the button's pulse: the item's effect is under way.
  host.advanceTime(0.4f);
  roost::Array* items = layer->getItemBar()->getItemArray();
  for (size_t i = 0; i < items->count(); ++i) {
    auto* item = roost::objectAt<GOItem>(items, i);
    SCOPED_TRACE(item->getKey());
    // Compared for each item, so the test fails too when a second item goes into use or when a
    // digit past the bar's end uses one.
    EXPECT_EQ(item->isInUse(), item->getKey() == c.used);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ItemKeyTest,
    ::testing::Values(ItemKeyCase{"classicOne", GAME_MODE_CLASSIC, '1', "stop-watch"},
                      ItemKeyCase{"classicTwo", GAME_MODE_CLASSIC, '2', "cut-tail"},
                      ItemKeyCase{"classicThree", GAME_MODE_CLASSIC, '3', "omni-egg"},
                      ItemKeyCase{"leisureOne", GAME_MODE_LEISURE, '1', "cut-tail"},
                      ItemKeyCase{"leisureTwo", GAME_MODE_LEISURE, '2', "omni-egg"},
                      ItemKeyCase{"leisureThreeIsNoItem", GAME_MODE_LEISURE, '3', ""},
                      ItemKeyCase{"otherDigit", GAME_MODE_CLASSIC, '4', ""}),
    roost::testing::CaseName());

}  // namespace
}  // namespace round_test
