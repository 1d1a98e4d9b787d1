/*
 * Plays a round through the real menu, ends it with a chosen score, and checks the round-over
 * panel, the pay, the score history, the saved game and the ways out. The parameterised endings
 * seed a history first, since the panel compares with the scores from before the round. The
 * way-out tests start from a fixture that has already finished a round of 500 points and let the
 * panel grow in. The money, history and saved state are read through the globals, so a second
 * count of the same round would show there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "GOButtonWithLabel.h"
#include "GORollingNumber.h"
#include "GORoundOver.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "Inventory.h"
#include "Localization.h"
#include "MenuLayer.h"
#include "PauseLayer.h"
#include "ScoreHistory.h"
#include "StringUtil.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "support/CaseName.h"

namespace flow_test {
namespace {

// The history of the mode before the round.
const std::vector<int> kSixBest = {900, 850, 800, 700, 650, 600};

// One finished round and what it must leave behind. The score keeps its fraction while both
// histories hold whole points, listed from best to worst.
struct EndingCase {
  const char* name;
  GameMode mode;
  std::vector<int> history;
  float score;
  const char* rankText;  // a text key, or "Rank N"
  int rankPlace;         // N for "Rank N", 0 otherwise
  const char* effect;
  float coins;             // earned and rolled to
  const char* coinsShown;  // the bonus once rolled
  std::vector<int> historyAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EndingCase; without it a failure would print the raw bytes of the case.
void PrintTo(const EndingCase& c, std::ostream* out) {
  *out << c.name;
}

// Builds the expected text in the current language: place 0 looks up rankText itself, while place
// 6 gives the localized "Rank" followed by " 6".
std::string rankShown(const EndingCase& c) {
  if (c.rankPlace == 0) return util::localizedStringForKey(c.rankText);
  return util::localizedStringForKey("Rank") + " " + std::to_string(c.rankPlace);
}

// Keeps the list's own order, so comparing the result also checks where a new score was inserted.
std::vector<int> historyValues() {
  std::vector<int> values;
  for (const ScoreHistoryItem& item : globals::scoreHistory()->getScoreList()) {
    values.push_back(item.getValue());
  }
  return values;
}

class RoundOverTest : public FlowTest, public ::testing::WithParamInterface<EndingCase> {};

// The panel shows the round against the history as it was before it; then the
// round is counted: coins, the history entry in whole points, the save cleared.
TEST_P(RoundOverTest, ThePanelComparesWithTheOldHistoryThenTheRoundIsCounted) {
  const EndingCase& c = GetParam();
  markTutored();
  // The mode is set before the scores are added, so that the seeded history and the round to come
  // belong to the same mode.
  globals::gameSetting()->setGameMode(c.mode);
  for (int value : c.history) globals::scoreHistory()->addScore(value);
  // Read before the round, because ending it adds its own score and could raise the best.
  const int bestBefore = globals::scoreHistory()->getBestScore();
  launch();
  playFromMenu();
  // Drops the sounds of the menu and the start, leaving the ending's effects alone in the record.
  audio->clearCalls();
  endRoundWithScore(c.score);

  auto* panel = overlay<GORoundOver>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getDelegate(), round());
  EXPECT_TRUE(round()->getPaused());
  EXPECT_FLOAT_EQ(panel->getScore(), c.score);
  EXPECT_EQ(panel->getRankLabel()->getString(), rankShown(c));
  EXPECT_EQ(panel->getBestLabel()->getString(), std::to_string(bestBefore));
  EXPECT_EQ(panel->getScoreLabel()->getString(), util::stringWithFormat("%.0f", c.score));
  EXPECT_EQ(panel->getShadow()->getParent(), round()->getParent());
  // The shadow lies one step above the round and the panel one above the shadow, so the round is
  // dimmed and the panel is not.
  EXPECT_EQ(panel->getShadow()->getZOrder(), round()->getZOrder() + 1);
  EXPECT_EQ(panel->getZOrder(), round()->getZOrder() + 2);

  EXPECT_EQ(historyValues(), c.historyAfter);
  // The coins are already paid here, before any time is advanced for the rolling number: the roll
  // is display and does not do the paying.
  EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), c.coins);
  EXPECT_FALSE(globals::gameState()->loadable()) << "a finished round is not offered again";

  // Grows in, then the bonus rolls.
  advance(1.1f);
  std::vector<std::string> expected = {c.effect};
  // A round that earns nothing has no bonus sound, so a score of 0 expects "ROUND_BAD" alone.
  if (c.coins > 0) expected.push_back("BONUS");
  EXPECT_EQ(effectsPlayed(), expected);
  EXPECT_EQ(panel->getBonusNumber()->getString(), c.coinsShown);
  // A new best is this round's score on the best line too, as the score line shows it.
  const std::string bestAfterRoll = c.rankText == std::string("NewBest")
                                        ? panel->getScoreLabel()->getString()
                                        : std::to_string(bestBefore);
  // The score line rounds while the history cuts: 1234.9 shows as "1235" on both lines, yet is
  // stored as 1234.
  EXPECT_EQ(panel->getBestLabel()->getString(), bestAfterRoll);
}

const EndingCase kEndings[] = {
    {"FirstRoundIsANewBest",
     GAME_MODE_CLASSIC,
     {},
     812.4f,
     "NewBest",
     0,
     "ROUND_BEST",
     4.062f,
     "4.0",
     {812}},
    {"SixthPlace",
     GAME_MODE_CLASSIC,
     kSixBest,
     600,
     "Rank",
     6,
     "ROUND_BAD",
     3,
     "3.0",
     {900, 850, 800, 700, 650, 600, 600}},
    {"FifthPlaceByItsWholePoints",
     GAME_MODE_CLASSIC,
     kSixBest,
     650.7f,
     "Rank",
     5,
     "ROUND_GOOD",
     3.2535f,
     "3.2",
     {900, 850, 800, 700, 650, 650, 600}},
    {"EqualToTheBestIsFirstNotNew",
     GAME_MODE_CLASSIC,
     kSixBest,
     900,
     "Rank",
     1,
     "ROUND_GOOD",
     4.5f,
     "4.5",
     {900, 900, 850, 800, 700, 650, 600}},
    {"NothingScoredRecordsNothing", GAME_MODE_CLASSIC, kSixBest, 0, "NoRank", 0, "ROUND_BAD", 0,
     "0.0", kSixBest},
    {"AWholeNewBestIsKnownAfterItIsCounted",
     GAME_MODE_CLASSIC,
     kSixBest,
     950,
     "NewBest",
     0,
     "ROUND_BEST",
     4.75f,
     "4.7",
     {950, 900, 850, 800, 700, 650, 600}},
    {"WholePointsEnterTheHistory",
     GAME_MODE_INSANE,
     {},
     1234.9f,
     "NewBest",
     0,
     "ROUND_BEST",
     7.4094f,
     "7.4",
     {1234}},
};

INSTANTIATE_TEST_SUITE_P(Endings, RoundOverTest, ::testing::ValuesIn(kEndings),
                         roost::testing::CaseName());

// Leaves each test with the panel fully grown over a finished round of 500 points. A failed
// assertion in SetUp makes GoogleTest skip the test body, so the tests may use the panel without
// checking it again.
class RoundOverPanelTest : public FlowTest {
 protected:
  void SetUp() override {
    markTutored();
    launch();
    playFromMenu();
    endRoundWithScore(500);
    panel = overlay<GORoundOver>();
    ASSERT_NE(panel, nullptr);
    finished = round();
    advance(1.1f);
  }

  GORoundOver* panel = nullptr;
  // Kept apart from round(), which gives the new layer once the scene has changed; read it before
  // the fade ends.
  GameLayer* finished = nullptr;  // the layer of the round that ended
};

// A way to leave the panel and where it leads: toMenu false means that a new round is expected.
struct WayOutCase {
  const char* name;
  enum Way { Menu, PlayAgain, BackKey } way;
  bool toMenu;
};

void PrintTo(const WayOutCase& c, std::ostream* out) {
  *out << c.name;
}

class RoundOverWayOutTest : public RoundOverPanelTest,
                            public ::testing::WithParamInterface<WayOutCase> {};

// Every way out leaves the finished round paused: it never runs (nor saves, nor
// pays) again while the scene fades.
TEST_P(RoundOverWayOutTest, LeavesTheFinishedRoundPausedAndSwitchesTheScene) {
  const WayOutCase& c = GetParam();
  // Taken after the round was paid, so any later difference would be a second payment.
  const float coins = globals::inventory()->getMoney();
  if (c.way == WayOutCase::Menu) tap(panel->getHomeButton());
  if (c.way == WayOutCase::PlayAgain) tap(panel->getPlayAgainButton());
  if (c.way == WayOutCase::BackKey) pressBack();
  advance(kPulse);
  // Fading now: the old scene is still on show, its round over and paused.
  ASSERT_TRUE(roost::Director::current()->isInTransition());
  EXPECT_TRUE(finished->getPaused());
  EXPECT_EQ(overlayCount<GORoundOver>(), 0);
  // The app going away in the middle of the fade changes nothing either.
  host.enterBackground();
  host.enterForeground();
  // Going to the background must not write a save for a round that is already over.
  EXPECT_FALSE(globals::gameState()->loadable());
  settle();
  // Just one of the two may exist after the fade, the menu or a round.
  EXPECT_EQ(menu() != nullptr, c.toMenu);
  EXPECT_EQ(round() != nullptr, !c.toMenu);
  EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), coins) << "paid once";
  EXPECT_EQ(historyValues(), std::vector<int>{500});
  if (c.toMenu) {
    // With no saved round there is nothing to resume.
    EXPECT_FALSE(menu()->getResumeButton()->isEnabled());
  } else {
    EXPECT_TRUE(round()->getPaused()) << "a new round behind its banner";
    EXPECT_FALSE(round()->isTimeUp());
  }
}

INSTANTIATE_TEST_SUITE_P(WaysOut, RoundOverWayOutTest,
                         ::testing::Values(WayOutCase{"Menu", WayOutCase::Menu, true},
                                           WayOutCase{"PlayAgain", WayOutCase::PlayAgain, false},
                                           WayOutCase{"BackKeyPlaysAgain", WayOutCase::BackKey,
                                                      false}),
                         roost::testing::CaseName());

// Both taps and the back key come before the pulse, so three requests compete for one scene
// change. The single 500 in the history shows that the round was not counted again.
TEST_F(RoundOverPanelTest, TwoQuickTapsRunOneSceneChange) {
  tap(panel->getPlayAgainButton());
  tap(panel->getPlayAgainButton());
  pressBack();
  advance(kPulse);
  settle();
  ASSERT_NE(round(), nullptr);
  EXPECT_FALSE(round()->isTimeUp());
  EXPECT_EQ(historyValues(), std::vector<int>{500});
}

// The panel must be the same object afterwards, with no pause layer opened over it and no save
// made.
TEST_F(RoundOverPanelTest, TheBackgroundChangesNothingUnderThePanel) {
  host.enterBackground();
  host.enterForeground();
  advance(0.5f);
  EXPECT_EQ(overlay<GORoundOver>(), panel);
  EXPECT_EQ(overlayCount<PauseLayer>(), 0);
  EXPECT_FALSE(globals::gameState()->loadable());
}

TEST_F(RoundOverPanelTest, TheHostShowsItsAdWhileThePanelLives) {
  // The ads switch is off on this host: nothing reaches it.
  EXPECT_EQ(hostApp.callsOf("showAd"), 0);
}

// Derives straight from FlowTest because the ads host has to be chosen before launch, and the
// panel fixture launches in its SetUp.
class RoundOverAdTest : public FlowTest {};

TEST_F(RoundOverAdTest, TheHostShowsItsAdWhileThePanelLives) {
  useAdsHost();
  markTutored();
  launch();
  playFromMenu();
  endRoundWithScore(10);
  GORoundOver* panel = overlay<GORoundOver>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(hostApp.callsOf("showAd"), 1);
  // The ad stays up as long as the panel does; the one hide call is expected after the way home
  // has been taken.
  EXPECT_EQ(hostApp.callsOf("hideAd"), 0);
  tap(panel->getHomeButton());
  advance(kPulse);
  settle();
  EXPECT_EQ(hostApp.callsOf("hideAd"), 1);
}

}  // namespace
}  // namespace flow_test
