// What the menu and the pause layer say of themselves: the mode's rule beside
// the mode button, the pause buttons' names, and a restart that asks before
// it throws away a round's points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "FlowTestSupport.h"
#include "GOButton.h"
#include "GOButtonWithLabel.h"
#include "GOScorer.h"
#include "GameLayer.h"
#include "GameSetting.h"
#include "Globals.h"
#include "Localization.h"
#include "MenuLayer.h"
#include "PauseLayer.h"
#include "Score.h"
#include "engine/input/KeyEvent.h"
#include "engine/platform/Language.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"

namespace flow_test {
namespace {

using roost::KeyCode;
using roost::KeyEvent;
using roost::LanguageType;
using round_test::worldBox;

// This is the middle only of a node whose position is its middle, as with the buttons here. The
// node must have a parent.
roost::Vec2 worldCentre(const roost::Node* node) {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

// The bytes are taken as unsigned char because isdigit is undefined for negative values, which the
// bytes of Chinese text in UTF-8 would be where char is signed. Only the ASCII digits count.
bool hasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

class ModesExplainedTest : public FlowTest {
 protected:
  // The language override outlives the fixture, so it is taken back here, or the tests that follow
  // would run in the last language used.
  void TearDown() override {
    FlowTest::TearDown();
    useLanguage(std::nullopt);
  }
  // The override is set before the localization is reset, so that texts looked up from then on use
  // the new language. An empty optional removes the override.
  static void useLanguage(std::optional<LanguageType> language) {
    roost::setLanguageOverride(language);
    util::resetLocalizationForTests();
  }
  void press(KeyCode code) { host.pressKey(KeyEvent::of(code)); }
  // A round with `score` points, paused by its button, the buttons slid in.
  PauseLayer* pausedRound(float score) {
    markTutored();
    launch();
    playFromMenu();
    GameLayer* layer = round();
    // The ASSERT checks in playFromMenu end only that helper, and this method cannot use them
    // itself because it returns a value. A failed start therefore reaches the caller as null.
    if (!layer) return nullptr;
    // The score is set before the pause button is tapped, so the pause layer opens over a round
    // that already has its points.
    layer->getScorer()->setScore(Score::create(score));
    tap(layer->getPauseButton());
    advance(kPulse + 0.8f);
    return overlay<PauseLayer>();
  }
  std::string shownName(const PauseLayer* pause) const {
    return pause->getNameLabel()->getString();
  }
};

struct LanguageCase {
  LanguageType language;
  const char* name;
};

const LanguageCase kLanguages[] = {{LanguageType::English, "English"},
                                   {LanguageType::Chinese, "Chinese"}};

TEST_F(ModesExplainedTest, TheLineBesideTheModeButtonNamesEachModesRule) {
  for (const LanguageCase& l : kLanguages) {
    SCOPED_TRACE(l.name);
    useLanguage(l.language);
    globals::gameSetting()->setGameMode(GAME_MODE_CLASSIC);
    launch();
    // The cycle ends with the classic mode again, so the last tap also checks that the button
    // wraps round from the leisure mode.
    const struct {
      GameMode mode;
      const char* key;
      float clock;  // 0: none
    } cycle[] = {{GAME_MODE_CLASSIC, "ClassicModeRule", GameLayer::kClassicClockTime},
                 {GAME_MODE_INSANE, "InsaneModeRule", GameLayer::kInsaneClockTime},
                 {GAME_MODE_LEISURE, "LeisureModeRule", 0},
                 {GAME_MODE_CLASSIC, "ClassicModeRule", GameLayer::kClassicClockTime}};
    // The first step is checked without a tap, since the menu opens in the mode set before the
    // launch. Each later step taps once and waits out the button's pulse.
    bool first = true;
    for (const auto& step : cycle) {
      SCOPED_TRACE(step.key);
      if (!first) {
        tap(menu()->getModeButton());
        advance(kPulse);
      }
      first = false;
      ASSERT_EQ(globals::gameSetting()->getGameMode(), step.mode);
      const roost::Label* rule = menu()->getModeRuleLabel();
      ASSERT_NE(rule, nullptr);
      const std::string text = rule->getString();
      EXPECT_EQ(text, util::localizedStringForKey(step.key));
      if (step.clock > 0) {
        // The cast to int matters: to_string of a float writes six decimals, so 9 seconds would be
        // looked for as "9.000000" and not as "9".
        EXPECT_NE(text.find(std::to_string(static_cast<int>(step.clock))), std::string::npos)
            << "names the move clock's seconds";
      } else {
        EXPECT_FALSE(hasDigit(text)) << "no clock to name";
      }
      // Beside the button, on the screen, clear of the eggs and of play.
      const roost::Rect line = worldBox(rule);
      const roost::Rect button = worldBox(menu()->getModeButton());
      EXPECT_GE(line.minX(), 0);
      // The line has to end before the button's left edge, and its middle height has to lie within
      // the button's height.
      EXPECT_LE(line.maxX(), button.minX());
      EXPECT_TRUE(line.midY() > button.minY() && line.midY() < button.maxY());
      EXPECT_FALSE(line.intersects(worldBox(menu()->getEggsButton())));
      EXPECT_FALSE(line.intersects(worldBox(menu()->getPlayButton())));
    }
    // The app is dropped before the next launch, because launch builds the new one before its
    // assignment would destroy the old one.
    app.reset();
  }
}

TEST_F(ModesExplainedTest, ThePauseLayerNamesTheButtonInFocusOrUnderTheFinger) {
  const struct {
    LanguageType language;
    const char* restart;
    const char* home;
    const char* resume;
  } cases[] = {{LanguageType::English, "Restart", "Menu", "Resume"},
               {LanguageType::Chinese, "重新开始", "菜单", "继续"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.restart);
    useLanguage(c.language);
    PauseLayer* pause = pausedRound(0);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(shownName(pause), "") << "no name before a key or a finger";
    // The first Tab puts the focus on the resume button. Each Left then moves one button on, from
    // resume to home and from home to restart, where the focus stays for the finger checks below.
    press(KeyCode::Tab);
    EXPECT_EQ(shownName(pause), c.resume);
    press(KeyCode::Left);
    EXPECT_EQ(shownName(pause), c.home);
    press(KeyCode::Left);
    EXPECT_EQ(shownName(pause), c.restart);

    // A finger held on a button names it over the focus; sliding off lets go.
    const roost::Vec2 home = worldCentre(pause->getHomeButton());
    // The finger goes down and stays down, and one frame lets the label follow it. The home button
    // is chosen because the focus is on restart, so the two names differ.
    host.touchDown(1, home);
    advance(1.0f / 60);
    EXPECT_EQ(shownName(pause), c.home);
    // The finger slides straight down to y = 20, off the button. The name must go back to the
    // focused restart button, neither staying at home nor turning empty.
    host.touchMove(1, {home.x, 20});
    advance(1.0f / 60);
    EXPECT_EQ(shownName(pause), c.restart) << "back to the focus";
    host.touchUp(1, {home.x, 20});
    // Waits out a button's pulse, so that a press wrongly taken from the lifted finger would have
    // closed the layer by the next check.
    advance(kPulse);
    ASSERT_EQ(overlay<PauseLayer>(), pause) << "nothing pressed";

    // The line sits under the buttons, on the screen.
    const roost::Rect name = worldBox(pause->getNameLabel());
    const roost::Rect buttons = worldBox(pause->getHomeButton());
    // World y grows upwards, so a line under the buttons has its top edge below their bottom edge.
    EXPECT_LT(name.maxY(), buttons.minY());
    EXPECT_GE(name.minX(), 0);
    EXPECT_LE(name.maxX(), roost::Director::current()->getWinSize().width);
    app.reset();
  }
}

// The first Tab focuses the resume button and the second wraps round to restart. With 0 points a
// single Enter starts a new round. With 300 points the first Enter only shows the warning, and the
// second one restarts.
TEST_F(ModesExplainedTest, TabTabEnterRestartsOnlyARoundWithoutPointsAtOnce) {
  const struct {
    float score;
    bool asks;
  } cases[] = {{0, false}, {300, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    PauseLayer* pause = pausedRound(c.score);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getAsksBeforeRestart(), c.asks);
    press(KeyCode::Tab);
    press(KeyCode::Tab);
    ASSERT_EQ(pause->getMenuFocus().getFocused(), pause->getRestartButton());
    press(KeyCode::Enter);
    advance(kPulse);
    settle();
    if (c.asks) {
      ASSERT_EQ(overlay<PauseLayer>(), pause) << "still paused over the round";
      // The points must still be there after the first press, since the warning would be of no use
      // if they were already lost.
      EXPECT_FLOAT_EQ(round()->getScorer()->getScore()->getValue(), c.score);
      EXPECT_EQ(shownName(pause), util::localizedStringForKey("RestartAgainToLose"));
      const roost::Rect warning = worldBox(pause->getNameLabel());
      EXPECT_TRUE(warning.minX() >= 0 &&
                  warning.maxX() <= roost::Director::current()->getWinSize().width);
      EXPECT_TRUE(pause->getMenu()->isTouchEnabled()) << "a second press may follow";
      // No Tab is needed before this press: the focus is still on the restart button.
      press(KeyCode::Enter);
      advance(kPulse);
      settle();
    }
    EXPECT_EQ(overlay<PauseLayer>(), nullptr) << "a new round";
    ASSERT_NE(round(), nullptr);
    // The round is fetched anew, because a restart replaces the layer. The score of 0 tells a new
    // round from the old one resumed, which would still show 300.
    EXPECT_FLOAT_EQ(round()->getScorer()->getScore()->getValue(), 0);
    app.reset();
  }
}

}  // namespace
}  // namespace flow_test
