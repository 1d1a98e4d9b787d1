#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arrayi.h"
#include "Clock.h"
#include "FlowTestSupport.h"
#include "GOButton.h"
#include "GOButtonWithLabel.h"
#include "GOClock.h"
#include "GOItemBar.h"
#include "GOItemCutTail.h"
#include "GORoundOver.h"
#include "GOScorer.h"
#include "GOString.h"
#include "GameLayer.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "Inventory.h"
#include "Matrixi.h"
#include "MenuLayer.h"
#include "PauseLayer.h"
#include "PuzzleTestSupport.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "StoreLayer.h"
#include "engine/base/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "support/CaseName.h"

namespace flow_test {
namespace {

// Two orange birds at the bottom left: four more in the row make six.
const Rows kTwoOrange = {".......", ".......", ".......", ".......",
                         ".......", ".......", "oo....."};
// A cell is column, then row counted from the bottom, while Rows list the top row first. Row 0
// here is therefore the last string of kTwoOrange, whose birds stand in columns 0 and 1.
const Cells kSixInARow = {{2, 0}, {3, 0}, {4, 0}, {5, 0}};
const Rows kSomeBirds = {"o......", ".g.....", "..b....", "...p...",
                         "....*..", ".......", "ogbp..."};
// Three empty cells in the last row: no room for a string of four.
const Rows kNoRoom = {"ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "...pogo"};

class SavedRoundTest : public FlowTest {
 protected:
  // Without this the first tap on play would run the tutorial instead of a round.
  void SetUp() override { markTutored(); }

  // The saved round of the current mode as a fresh start would read it.
  GameState* savedFromFile() const { return GameState::create(GAME_MODE_STRING("game-state")); }
  static std::string colors(const Arrayi* array) {
    static const std::string kSymbols = "ogbp*";
    std::string text;
    for (int i = 0; i < array->getSize(); ++i) {
      const int value = array->valueAt(i);
      text += value < 0 ? '-' : kSymbols[static_cast<size_t>(value)];
    }
    return text;
  }
  std::vector<int> historyValues() const {
    std::vector<int> values;
    for (const ScoreHistoryItem& item : globals::scoreHistory()->getScoreList()) {
      values.push_back(item.getValue());
    }
    return values;
  }
  // The round's cut tail item.
  GOItemCutTail* cutTail() { return dynamic_cast<GOItemCutTail*>(roundItem("cut-tail")); }
  bool touchOn() const {
    return roost::Director::current()->getTouchDispatcher().findTargetedHandler(layer) != nullptr;
  }
  void pauseWithButton() {
    tap(round()->getPauseButton());
    advance(kPulse);
    ASSERT_NE(overlay<PauseLayer>(), nullptr);
  }
  void pressOnPauseLayer(GOButton* (PauseLayer::*button)() const) {
    PauseLayer* pause = overlay<PauseLayer>();
    ASSERT_NE(pause, nullptr);
    advance(0.8f);  // the buttons slide in
    // A restart that would lose points asks for a second press.
    GOButton* pressed = (pause->*button)();
    const bool asks = pressed == pause->getRestartButton() && pause->getAsksBeforeRestart();
    tap(pressed);
    advance(kPulse);
    if (asks) {
      tap(pressed);
      advance(kPulse);
    }
    settle();
  }
  void goHomeAndResume() {
    pressOnPauseLayer(&PauseLayer::getHomeButton);
    resumeFromMenu();
  }
  void resumeFromMenu() {
    ASSERT_NE(menu(), nullptr);
    ASSERT_TRUE(menu()->getResumeButton()->isEnabled());
    tap(menu()->getResumeButton());
    advance(kPulse);
    settle();
    ASSERT_NE(round(), nullptr);
  }
  // The program ends where it stands, in the background (as the phone's
  // system ends an app there, or the desktop window closes), and starts again
  // on the same files.
  void endInTheBackgroundAndStartAgain() {
    host.enterBackground();
    roost::Director::current()->end();
    host.advanceFrames(1);
    layer = nullptr;
    app.reset();
    globals::resetForTests();
    launch();
  }
  float elapse() { return round()->getClock()->getClock()->getElapse(); }
};

TEST_F(SavedRoundTest, PausingWritesTheRoundAndResumeFromTheMenuShowsItAgain) {
  launch();
  EXPECT_FALSE(menu()->getResumeButton()->isEnabled()) << "nothing saved yet";
  playFromMenu();
  setBoard(kSomeBirds);
  setString("gb*p");
  round()->getScorer()->setScore(Score::create(120));
  advance(2.5f);
  // The clock counts whole seconds.
  const float elapse = round()->getClock()->getClock()->getElapse();
  // After 2.5 seconds of play the clock reads 2, a value other than zero, so a resume that started
  // the clock afresh would be noticed.
  ASSERT_FLOAT_EQ(elapse, 2);

  pauseWithButton();
  GameState* saved = savedFromFile();
  ASSERT_TRUE(saved->loadable());
  EXPECT_EQ(puzzle_test::rowsFromBoard(saved->getColorMatrix()), kSomeBirds);
  EXPECT_EQ(colors(saved->getColorArray()), "gb*p");
  EXPECT_FLOAT_EQ(saved->getClock()->getElapse(), elapse);
  EXPECT_FLOAT_EQ(saved->getClock()->getDuration(), 15);
  EXPECT_FLOAT_EQ(saved->getScore()->getValue(), 120);

  goHomeAndResume();
  EXPECT_EQ(boardColors(), kSomeBirds);
  EXPECT_EQ(colors(round()->getString()->getColorArray()), "gb*p");
  EXPECT_FLOAT_EQ(round()->getClock()->getClock()->getElapse(), elapse);
  EXPECT_FLOAT_EQ(round()->getScorer()->getScore()->getValue(), 120);
  EXPECT_TRUE(historyValues().empty()) << "resuming counts nothing";
  // Its banner, then the clock goes on from where it stood.
  advance(1.05f + 1);
  // The banner takes about a second, in which the clock stands; the second after it brings the
  // clock from 2 to 3.
  EXPECT_NEAR(round()->getClock()->getClock()->getElapse(), elapse + 1, 0.05f);
}

TEST_F(SavedRoundTest, ALeisureRoundWhoseStringHasNoRoomResumesWithARunningClock) {
  // Set before the round starts, because the mode decides what kind of clock the round gets.
  globals::gameSetting()->setGameMode(GAME_MODE_LEISURE);
  launch();
  playFromMenu();
  EXPECT_TRUE(round()->getClock()->getInfinity());
  setBoard(kNoRoom);
  pauseWithButton();
  goHomeAndResume();
  // A leisure round normally has no time limit. With three free cells for a string of four no move
  // is possible, and the resumed round gets a limited clock; the wait below shows that it also
  // runs.
  EXPECT_FALSE(round()->getClock()->getInfinity());
  advance(1.05f + 1);
  EXPECT_GT(round()->getClock()->getClock()->getElapse(), 0.9f);
}

struct CountCase {
  const char* name;
  bool restart;  // the pause layer's restart, else home and play
};

void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.name;
}

// Covers two ways to give up a saved round, which have to end in the same history and the same
// money.
class SavedRoundCountTest : public SavedRoundTest,
                            public ::testing::WithParamInterface<CountCase> {};

// A new round while one is saved counts the saved one, once.
TEST_P(SavedRoundCountTest, ANewRoundCountsTheSavedOneOnce) {
  launch();
  playFromMenu();
  round()->getScorer()->setScore(Score::create(300));
  pauseWithButton();
  if (GetParam().restart) {
    pressOnPauseLayer(&PauseLayer::getRestartButton);
  } else {
    pressOnPauseLayer(&PauseLayer::getHomeButton);
    tap(menu()->getPlayButton());
    advance(kPulse);
    settle();
  }
  ASSERT_NE(round(), nullptr);
  EXPECT_EQ(historyValues(), std::vector<int>{300});
  // 300 points pay 1.5, which is 0.005 a point. A second count would show as 3.
  EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), 1.5f);
  EXPECT_FLOAT_EQ(round()->getScorer()->getScore()->getValue(), 0) << "a fresh round";
  // The fresh round is saved by its banner; counting it again would pay twice.
  advance(1.05f);
  pauseWithButton();
  // The round given up here has no points and adds no entry, so a second 300 could come only from
  // counting the old round again.
  pressOnPauseLayer(&PauseLayer::getRestartButton);
  EXPECT_EQ(historyValues(), std::vector<int>{300});
  EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, SavedRoundCountTest,
                         ::testing::Values(CountCase{"Restart", true},
                                           CountCase{"HomeThenPlay", false}),
                         roost::testing::CaseName());

TEST_F(SavedRoundTest, TheModeButtonSwitchesTheResumeOfferAndTheHistory) {
  // Added while the mode is still classic, so the 500 belongs to the classic history.
  globals::scoreHistory()->addScore(500);
  launch();
  playFromMenu();
  pauseWithButton();
  pressOnPauseLayer(&PauseLayer::getHomeButton);
  ASSERT_TRUE(menu()->getResumeButton()->isEnabled());
  struct Step {
    GameMode mode;
    bool resume;
    int best;
  };
  // Follows the button's cycle from classic on. The two other modes have neither a save nor a
  // score; back at classic both appear again, so switching has changed neither.
  for (const Step& step : {Step{GAME_MODE_INSANE, false, 0}, Step{GAME_MODE_LEISURE, false, 0},
                           Step{GAME_MODE_CLASSIC, true, 500}}) {
    tap(menu()->getModeButton());
    advance(kPulse);
    SCOPED_TRACE(GAME_MODE_NAME(step.mode));
    EXPECT_EQ(globals::gameSetting()->getGameMode(), step.mode);
    EXPECT_EQ(menu()->getResumeButton()->isEnabled(), step.resume);
    EXPECT_EQ(globals::scoreHistory()->getBestScore(), step.best);
  }
}

TEST_F(SavedRoundTest, TheStringsSizeAfterACutTailSurvivesHomeAndResume) {
  launch();
  playFromMenu();
  setString("ogbp");
  ASSERT_NE(cutTail(), nullptr);
  tap(cutTail());
  advance(1);
  ASSERT_EQ(round()->getString()->getSize(), 3);
  pauseWithButton();
  // The saved array keeps its four places and marks the cut one as empty, which is how the size of
  // 3 survives in the file.
  EXPECT_EQ(colors(savedFromFile()->getColorArray()), "ogb-");
  goHomeAndResume();
  EXPECT_EQ(round()->getString()->getSize(), 3);
  // Compares the three birds that are left and leaves open what the array holds behind them.
  EXPECT_EQ(colors(round()->getString()->getColorArray()).substr(0, 3), "ogb");
}

TEST_F(SavedRoundTest, AnOldSaveWithoutEmptyBirdsResumesTheFullString) {
  launch();
  playFromMenu();
  // Four birds and no empty mark: the resumed string must come back at its full size of 4.
  setString("gggg");
  pauseWithButton();
  goHomeAndResume();
  EXPECT_EQ(round()->getString()->getSize(), 4);
  EXPECT_EQ(colors(round()->getString()->getColorArray()), "gggg");
}

TEST_F(SavedRoundTest, PointsStillFlyingWhenTheRoundPausesAreSavedOnce) {
  launch();
  playFromMenu();
  setBoard(kTwoOrange);
  setString("oooo");
  slide(kSixInARow);
  advance(0.1f);
  ASSERT_FLOAT_EQ(round()->getScorer()->getScore()->getValue(), 0) << "the label still flies";
  // The back key pauses at once, while the label is still in the air. The saved score already
  // includes its six points although the scorer still shows 0.
  pressBack();
  ASSERT_NE(overlay<PauseLayer>(), nullptr);
  EXPECT_FLOAT_EQ(savedFromFile()->getScore()->getValue(), 6);
  // The label lands under the pause layer: the round shows the six points and
  // holds them once.
  advance(1);
  EXPECT_FLOAT_EQ(round()->getScorer()->getScore()->getValue(), 6);
  goHomeAndResume();
  // The save held 6 before the label landed, so a result of 12 here would mean the flying points
  // were added twice.
  EXPECT_FLOAT_EQ(round()->getScorer()->getScore()->getValue(), 6);
}

// The round saved while a move is scored stands as the move leaves it: left
// before the last label lands, it resumes with the move's points and the next
// move's full time, not with what the laid move had left.
TEST_F(SavedRoundTest, ARoundLeftWhileItsMoveIsScoredResumesWithTheNextMovesFullTime) {
  launch();
  playFromMenu();
  setBoard(kTwoOrange);
  setString("oooo");
  advance(10);
  ASSERT_FLOAT_EQ(elapse(), 10);
  slide(kSixInARow);
  host.enterBackground();
  ASSERT_NE(overlay<PauseLayer>(), nullptr);
  EXPECT_FLOAT_EQ(savedFromFile()->getClock()->getElapse(), 0);
  EXPECT_FLOAT_EQ(savedFromFile()->getScore()->getValue(), 6);
  EXPECT_FLOAT_EQ(elapse(), 10) << "saving leaves the running round's clock alone";

  endInTheBackgroundAndStartAgain();
  resumeFromMenu();
  EXPECT_FLOAT_EQ(elapse(), 0);
  EXPECT_FLOAT_EQ(round()->getScorer()->getScore()->getValue(), 6);
  advance(1.05f + 6);  // the banner, then six seconds of the next move
  EXPECT_EQ(overlayCount<GORoundOver>(), 0);
  EXPECT_NEAR(elapse(), 6, 0.05f);
}

// The end of a move under the pause layer gives the next move its full time
// but leaves clock and touches off: the round cannot run out behind the
// overlay, and it ends once, after it is resumed.
TEST_F(SavedRoundTest, AMoveThatEndsUnderThePauseLayerLeavesTheRoundStopped) {
  launch();
  playFromMenu();
  setBoard(kTwoOrange);
  setString("oooo");
  // Lets three seconds pass first, so the zero read below can only come from the move that ended
  // and not from a clock that never ran.
  advance(3);
  slide(kSixInARow);
  pressBack();
  advance(1);
  EXPECT_TRUE(round()->getClock()->getPaused());
  EXPECT_FALSE(touchOn());
  EXPECT_FLOAT_EQ(round()->getClock()->getClock()->getElapse(), 0) << "the full time";
  EXPECT_FLOAT_EQ(savedFromFile()->getClock()->getElapse(), 0) << "saved as it now stands";
  // Longer than the 15 seconds of a full clock, so a clock running behind the overlay would have
  // ended the round by now.
  advance(20);
  EXPECT_EQ(overlayCount<GORoundOver>(), 0);
  EXPECT_TRUE(historyValues().empty());

  pressOnPauseLayer(&PauseLayer::getResumeButton);
  EXPECT_FALSE(round()->getClock()->getPaused());
  EXPECT_TRUE(touchOn());
  // The clock starts again from 0 with its full 15 seconds, and a little more takes it past the
  // end.
  advance(15.1f);
  EXPECT_EQ(overlayCount<GORoundOver>(), 1);
  advance(2);
  EXPECT_EQ(historyValues(), std::vector<int>{6});
  // Six points at 0.005 each make 0.03.
  EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), 0.03f);
}

TEST_F(SavedRoundTest, ACutTailThatEndsUnderThePauseLayerLeavesTheRoundStopped) {
  launch();
  playFromMenu();
  setString("ogbp");
  ASSERT_NE(cutTail(), nullptr);
  tap(cutTail());
  advance(0.1f);
  // The trip to the background brings up the pause layer 0.1 seconds into the cut, before its
  // animation is over.
  host.enterBackground();
  host.enterForeground();
  ASSERT_NE(overlay<PauseLayer>(), nullptr);
  advance(1);
  EXPECT_EQ(round()->getString()->getSize(), 3) << "the cut has run to its end";
  EXPECT_TRUE(round()->getClock()->getPaused());
  EXPECT_FALSE(touchOn());
  // The file shows the string after the cut though the pause came before its end, so the round was
  // saved again when the cut finished.
  EXPECT_EQ(colors(savedFromFile()->getColorArray()), "ogb-") << "saved as it now stands";
  advance(20);
  EXPECT_EQ(overlayCount<GORoundOver>(), 0);
}

struct OverlayButtonCase {
  const char* name;
  bool store;
};

void PrintTo(const OverlayButtonCase& c, std::ostream* out) {
  *out << c.name;
}

// Runs the same interruption on a button that would open the pause layer and on one that would
// open the store.
class OverlayButtonTest : public SavedRoundTest,
                          public ::testing::WithParamInterface<OverlayButtonCase> {};

// A pause that comes during the button's pulse keeps its own overlay: the
// button opens nothing more, and only takes touches again.
TEST_P(OverlayButtonTest, APauseDuringThePulseKeepsOneOverlay) {
  launch();
  playFromMenu();
  GOButton* button = GetParam().store ? round()->getStoreButton() : round()->getPauseButton();
  tap(button);
  // Short enough to be inside the pulse: the button has taken the tap but has not yet opened its
  // overlay.
  advance(0.1f);
  host.enterBackground();
  host.enterForeground();
  advance(0.5f);
  EXPECT_EQ(overlayCount<PauseLayer>(), 1);
  EXPECT_EQ(overlayCount<StoreLayer>(), 0);
  // A button is off while it pulses. If it stayed off after the interrupted one, it would be dead
  // once the round is resumed.
  EXPECT_TRUE(button->getIsTouchEnabled());
  pressOnPauseLayer(&PauseLayer::getResumeButton);
  EXPECT_EQ(overlayCount<PauseLayer>(), 0);
  EXPECT_FALSE(round()->getPaused());
}

INSTANTIATE_TEST_SUITE_P(Buttons, OverlayButtonTest,
                         ::testing::Values(OverlayButtonCase{"Pause", false},
                                           OverlayButtonCase{"Store", true}),
                         roost::testing::CaseName());

}  // namespace
}  // namespace flow_test
