// The best-scores screen over the menu, opened by its button and by S: the
// ten best of a mode with their dates, the mode switched on the screen, the
// totals of all rounds, and the way back to the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "GOButtonWithLabel.h"
#include "GORoundOver.h"
#include "GOScores.h"
#include "GameSetting.h"
#include "Globals.h"
#include "Localization.h"
#include "MenuLayer.h"
#include "PlayTotals.h"
#include "ScoreHistory.h"
#include "engine/input/KeyEvent.h"
#include "engine/platform/Language.h"
#include "engine/widgets/Label.h"

namespace flow_test {
namespace {

using roost::KeyCode;
using roost::KeyEvent;
using roost::LanguageType;

// Past a panel's growing in.
constexpr float kShown = 0.6f;

// Noon (UTC) of 5 January 2026, 31 December 2026 and 9 March 2027.
constexpr int64_t kJan5 = 1767614400;
constexpr int64_t kDec31 = 1798718400;
// The latest of the three dates, so the score of 100 that carries it is the newer one of its pair
// in the test of the best ten.
constexpr int64_t kMar9 = 1804593600;

// The dates are the day in the local time zone: the tests fix it to UTC.
class ScoresScreenTest : public FlowTest {
 protected:
  void SetUp() override {
    // The zone is copied into a string because the setenv below may invalidate the pointer that
    // getenv returned.
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
  }
  // Puts the process back as it was, so that later tests see neither the fixed zone nor a forced
  // language. A TZ that was not set is removed again, since an empty value would not mean the
  // same. The C library takes up the restored zone with tzset.
  void TearDown() override {
    if (savedZone_) {
      ::setenv("TZ", savedZone_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
    // Done after every test of this fixture, so a test that calls useLanguage has nothing to undo
    // itself.
    roost::setLanguageOverride(std::nullopt);
    util::resetLocalizationForTests();
    FlowTest::TearDown();
  }

  // The override comes first and the reset second, so that strings looked up afterwards are those
  // of the new language. Call it before launch and before any text is compared.
  static void useLanguage(LanguageType language) {
    roost::setLanguageOverride(language);
    util::resetLocalizationForTests();
  }
  // Writes through a history of its own, created under the mode's key, so a test can fill modes
  // other than the one being played. Each pair is the points and the time in seconds since 1970;
  // they are added in the order given. The tests call it before launch.
  static void addScores(GameMode mode, const std::vector<std::pair<int, int64_t>>& scores) {
    ScoreHistory* history = ScoreHistory::create(GAME_MODE_STRING("score-history", mode));
    for (const auto& [value, seconds] : scores) history->addScore(value, util::Date(seconds));
  }

  // Waits out the button's pulse and then the panel's growing in, as a tap alone does not bring
  // the screen up at once. The result is null if no screen opened, so callers assert on it before
  // use.
  GOScores* openByButton() {
    tap(menu()->getScoresButton());
    advance(kPulse + kShown);
    return overlay<GOScores>();
  }

  // A button whose label is missing or is not a text label gives an empty string, so a comparison
  // fails instead of crashing.
  static std::string buttonText(const GOButtonWithLabel* button) {
    const auto* label = dynamic_cast<const roost::Label*>(button->getLabel());
    return label ? label->getString() : "";
  }
  // Keeps one entry for each label, blank ones included, so the expected lists must also name the
  // unused rows.
  static std::vector<std::string> column(const std::vector<roost::Label*>& labels) {
    std::vector<std::string> texts;
    for (const roost::Label* label : labels) texts.push_back(label->getString());
    return texts;
  }

 private:
  // Empty when TZ was not set at all, which differs from a TZ set to an empty string.
  std::optional<std::string> savedZone_;
};

struct OpenCase {
  const char* name;
  bool byKey;
};

// GoogleTest finds this by argument lookup and prints the case's name in messages instead of its
// raw bytes.
void PrintTo(const OpenCase& c, std::ostream* out) {
  *out << c.name;
}

class ScoresScreenOpenTest : public ScoresScreenTest,
                             public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ScoresScreenOpenTest, OpensOverTheMenuAndTheBackKeyReturns) {
  launch();
  if (GetParam().byKey) {
    host.pressKey(KeyEvent::typed('s'));
    advance(kPulse + kShown);
  } else {
    tap(menu()->getScoresButton());
    advance(kPulse + kShown);
  }
  GOScores* scores = overlay<GOScores>();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(scores->getDelegate(), menu());
  // The screen is already open here, so a second S must leave the count at one.
  host.pressKey(KeyEvent::typed('s'));
  advance(kPulse + kShown);
  EXPECT_EQ(overlayCount<GOScores>(), 1) << "S opens nothing over the screen";

  // This Enter must not press OK: the Tab after it still needs the open screen.
  host.pressKey(KeyEvent::of(KeyCode::Enter));
  EXPECT_EQ(scores->getMenuFocus().getFocused(), scores->getOkButton())
      << "the first key shows the focus on OK";
  host.pressKey(KeyEvent::of(KeyCode::Tab));
  EXPECT_EQ(scores->getMenuFocus().getFocused(), scores->getModeButton());

  pressBack();
  advance(kPulse);
  EXPECT_EQ(overlay<GOScores>(), nullptr);
  // The closed screen must have given up the keys, or this Tab would not reach the menu's focus.
  host.pressKey(KeyEvent::of(KeyCode::Tab));
  EXPECT_EQ(menu()->getMenuFocus().getFocused(), menu()->getPlayButton())
      << "the menu takes the keys again";
}

INSTANTIATE_TEST_SUITE_P(Ways, ScoresScreenOpenTest,
                         ::testing::Values(OpenCase{"ByButton", false}, OpenCase{"ByKey", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScoresScreenTest, OkClosesTheScreenAfterItsPulse) {
  launch();
  GOScores* scores = openByButton();
  ASSERT_NE(scores, nullptr);
  tap(scores->getOkButton());
  advance(kPulse);
  EXPECT_EQ(overlay<GOScores>(), nullptr);
  tap(menu()->getScoresButton());
  advance(kPulse + kShown);
  EXPECT_NE(overlay<GOScores>(), nullptr) << "the button opens the screen again";
}

// Twelve scores: the best ten in order, the newer of two equal ones first.
TEST_F(ScoresScreenTest, ShowsTheBestTenOfTheModeInOrderWithTheirDates) {
  std::vector<std::pair<int, int64_t>> twelve;
  // Gives 10 to 120 in rising order, odd steps dated 5 January and even ones 31 December: 30 is
  // from January, 40 from December.
  for (int i = 1; i <= 12; ++i) twelve.push_back({i * 10, i % 2 ? kJan5 : kDec31});
  // A second 100, added last. With it there are thirteen entries, so 30, 20 and 10 fall off the
  // list and 40 takes the tenth row.
  twelve.push_back({100, kMar9});
  addScores(GAME_MODE_CLASSIC, twelve);
  launch();
  GOScores* scores = openByButton();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(scores->getShownMode(), GAME_MODE_CLASSIC);
  EXPECT_EQ(buttonText(scores->getModeButton()), util::localizedStringForKey("ClassicMode"));
  EXPECT_EQ(
      column(scores->getRankLabels()),
      (std::vector<std::string>{"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10."}));
  EXPECT_EQ(
      column(scores->getScoreLabels()),
      (std::vector<std::string>{"120", "110", "100", "100", "90", "80", "70", "60", "50", "40"}));
  // Rows three and four are the two scores of 100: the one of March 2027 stands before the one of
  // December 2026.
  EXPECT_EQ(column(scores->getDateLabels()),
            (std::vector<std::string>{"Dec 31, 2026", "Jan 5, 2026", "Mar 9, 2027", "Dec 31, 2026",
                                      "Jan 5, 2026", "Dec 31, 2026", "Jan 5, 2026", "Dec 31, 2026",
                                      "Jan 5, 2026", "Dec 31, 2026"}));
  EXPECT_FALSE(scores->getEmptyLabel()->isVisible());
}

TEST_F(ScoresScreenTest, ChineseDatesAreWrittenYearFirst) {
  useLanguage(LanguageType::Chinese);
  addScores(GAME_MODE_CLASSIC, {{300, kMar9}, {200, kDec31}});
  launch();
  GOScores* scores = openByButton();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(buttonText(scores->getModeButton()), "经典模式");
  // Month and day have no leading zeros, and the eight rows without a score stay as blank labels.
  EXPECT_EQ(column(scores->getDateLabels()),
            (std::vector<std::string>{"2027/3/9", "2026/12/31", "", "", "", "", "", "", "", ""}));
}

// The mode button shows each mode in turn; the game's mode stays.
TEST_F(ScoresScreenTest, TheModeButtonSwitchesTheModeShown) {
  markTutored();
  globals::gameSetting()->setGameMode(GAME_MODE_INSANE);
  addScores(GAME_MODE_CLASSIC, {{500, kJan5}});
  addScores(GAME_MODE_INSANE, {{70, kDec31}, {800, kMar9}});
  launch();
  GOScores* scores = openByButton();
  ASSERT_NE(scores, nullptr);
  struct Shown {
    GameMode mode;
    const char* name;
    // The texts of the two top rows, with an empty string for a row that has no score.
    std::vector<std::string> firstTwo;
  };
  // Starts at the game's own mode and comes back to it, so the last entry proves that the button
  // wraps round. Leisure has no scores and covers the empty screen.
  const std::vector<Shown> turns = {{GAME_MODE_INSANE, "InsaneMode", {"800", "70"}},
                                    {GAME_MODE_LEISURE, "LeisureMode", {"", ""}},
                                    {GAME_MODE_CLASSIC, "ClassicMode", {"500", ""}},
                                    {GAME_MODE_INSANE, "InsaneMode", {"800", "70"}}};
  for (size_t turn = 0; turn < turns.size(); ++turn) {
    const Shown& shown = turns[turn];
    SCOPED_TRACE(shown.name);
    // Turn 0 checks the screen as it opened, so the four entries take three taps.
    if (turn > 0) {
      tap(scores->getModeButton());
      advance(kPulse);
    }
    EXPECT_EQ(scores->getShownMode(), shown.mode);
    EXPECT_EQ(buttonText(scores->getModeButton()), util::localizedStringForKey(shown.name));
    const std::vector<std::string> points = column(scores->getScoreLabels());
    EXPECT_EQ(std::vector<std::string>(points.begin(), points.begin() + 2), shown.firstTwo);
    // The notice for an empty list must show exactly when the first row is blank, which here is
    // the leisure turn.
    EXPECT_EQ(scores->getEmptyLabel()->isVisible(), shown.firstTwo[0].empty());
    EXPECT_EQ(globals::currentGameMode(), GAME_MODE_INSANE);
  }
}

// A round of one group of six cells and 300 points, then the screen.
TEST_F(ScoresScreenTest, TheTotalsCountAPlayedRound) {
  markTutored();
  launch();
  playFromMenu();
  setBoard({".......", ".......", ".......", ".......", ".......", ".......", "oo....."});
  setString("oooo");
  // Lays the four string cells beside the two on the board, at columns 2 to 5 of the row written
  // last, which makes the one group of six.
  slide({{2, 0}, {3, 0}, {4, 0}, {5, 0}});
  advance(1.0f);
  endRoundWithScore(300);
  const PlayTotals::Record& totals = globals::playTotals()->getRecord();
  EXPECT_EQ(totals.rounds, 1);
  EXPECT_EQ(totals.groups, 1);
  EXPECT_EQ(totals.biggestGroup, 6);
  // The 300 points bring 1.5 coins, which the label further down writes with two decimals.
  EXPECT_FLOAT_EQ(totals.coins, 1.5f);

  GORoundOver* panel = overlay<GORoundOver>();
  ASSERT_NE(panel, nullptr);
  advance(3.0f);
  tap(panel->getHomeButton());
  advance(kPulse);
  settle();
  ASSERT_NE(menu(), nullptr);
  GOScores* scores = openByButton();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(scores->getTotalsLabel()->getString(), "Rounds 1   Groups 1   Biggest 6   Coins 1.50");
  EXPECT_EQ(scores->getScoreLabels()[0]->getString(), "300");
}

// A damaged file of totals: the screen shows none, and the next round counts
// from there into a file that loads again.
TEST_F(ScoresScreenTest, ADamagedFileOfTotalsStartsAgainFromNone) {
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // launch reads the file.
  std::ofstream(dir.file(PlayTotals::kFileName), std::ios::binary) << "\x9A\x9A\x9A\x9A";
  markTutored();
  launch();
  GOScores* scores = openByButton();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(scores->getTotalsLabel()->getString(), "Rounds 0   Groups 0   Biggest 0   Coins 0.00");
  const std::string path = dir.file(PlayTotals::kFileName);
  // rfind with position 0 tests for a prefix: the result is 0 if the reported line starts with
  // this text, and npos otherwise.
  EXPECT_EQ(reports.lineAfter("load failed: " + path).rfind("damaged save file " + path, 0), 0u);
  pressBack();
  playFromMenu();
  endRoundWithScore(100);
  // Reads the totals into a new object from the file, so the check covers what was saved and not
  // just what the running game holds in memory.
  EXPECT_EQ(PlayTotals::create(PlayTotals::kFileName)->getRecord().rounds, 1);
}

}  // namespace
}  // namespace flow_test
