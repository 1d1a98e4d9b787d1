// The menu and the panels over a round worked by keys: the focus over their
// buttons, Enter pressing the one in focus, as taps would.
#include <gtest/gtest.h>

#include "GOButtonWithLabel.h"
#include "GOQuit.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "MenuLayer.h"
#include "MenuScene.h"
#include "PauseLayer.h"
#include "RoundTestSupport.h"
#include "TutorialScene.h"
#include "engine/base/Array.h"
#include "engine/input/KeyEvent.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/FocusFrame.h"

namespace round_test {
namespace {

using roost::KeyCode;
using roost::KeyEvent;

// Longer than any button's pulse.
constexpr float kPressed = 0.3f;

class KeyboardPanelsTest : public RoundTest {
 protected:
  void press(KeyCode code) { host.pressKey(KeyEvent::of(code)); }
  template <class Found>
  static Found* childOf(roost::Node* parent) {
    for (roost::Object* child : *parent->getChildren()) {
      if (auto* found = dynamic_cast<Found*>(child)) return found;
    }
    return nullptr;
  }
  // The menu scene run by the director, with its layer entered.
  MenuLayer* showMenu() {
    // The menu makes the game's single instances it asks for (the settings,
    // the saved round, the scene manager), which live for the process.
    checkObjectLeaks = false;
    MenuScene* menu = MenuScene::create();
    roost::Director::current()->runWithScene(menu);
    host.advanceTime(1.0f);
    return menu->getMenuLayer();
  }
};

TEST_F(KeyboardPanelsTest, ThePauseLayerIsWorkedByKeys) {
  startRound();
  skipReadyGo();
  host.pressKey(KeyEvent::typed('p'));
  PauseLayer* pause = childOf<PauseLayer>(scene);
  ASSERT_NE(pause, nullptr);
  host.advanceTime(1.0f);
  press(KeyCode::Tab);
  roost::MenuItem* resume =
      pause->getMenu()->getChildren()->count() == 3
          ? roost::objectAt<roost::MenuItem>(pause->getMenu()->getChildren(), 2)
          : nullptr;
  ASSERT_NE(resume, nullptr);
  EXPECT_EQ(pause->getMenuFocus().getFocused(), resume) << "going on is the first choice";
  ASSERT_NE(pause->getMenuFocus().getFrame(), nullptr);
  EXPECT_TRUE(pause->getMenuFocus().getFrame()->isVisible());
  press(KeyCode::Left);
  EXPECT_EQ(pause->getMenuFocus().getFocused(),
            roost::objectAt<roost::MenuItem>(pause->getMenu()->getChildren(), 1));
  press(KeyCode::Right);
  press(KeyCode::Enter);
  host.advanceTime(kPressed);
  EXPECT_FALSE(layer->getPaused()) << "the round goes on";
  EXPECT_EQ(childOf<PauseLayer>(scene), nullptr);
}

TEST_F(KeyboardPanelsTest, EnterTwiceOnTheMenuPlays) {
  MenuLayer* menu = showMenu();
  ASSERT_NE(menu, nullptr);
  press(KeyCode::Enter);
  EXPECT_EQ(menu->getMenuFocus().getFocused(), menu->getPlayButton());
  press(KeyCode::Enter);
  host.advanceTime(kPressed + 0.6f);
  EXPECT_NE(dynamic_cast<TutorialScene*>(roost::Director::current()->getRunningScene()), nullptr)
      << "the first play is the tutorial";
}

// As desktop programs open their help: F1 on the menu is the tutorial button,
// but not while a dialog covers the menu.
TEST_F(KeyboardPanelsTest, HelpOnTheMenuOpensTheTutorial) {
  MenuLayer* menu = showMenu();
  ASSERT_NE(menu, nullptr);
  host.pressBack();
  ASSERT_NE(childOf<GOQuit>(menu->getParent()), nullptr);
  press(KeyCode::Help);
  host.advanceTime(kPressed + 0.6f);
  EXPECT_NE(dynamic_cast<MenuScene*>(roost::Director::current()->getRunningScene()), nullptr)
      << "the quit dialog is over the menu";
  host.pressBack();
  host.advanceTime(0.6f);
  press(KeyCode::Help);
  EXPECT_EQ(menu->getMenuFocus().getFocused(), nullptr) << "no focus ring for it";
  host.advanceTime(kPressed + 0.6f);
  EXPECT_NE(dynamic_cast<TutorialScene*>(roost::Director::current()->getRunningScene()), nullptr);
}

TEST_F(KeyboardPanelsTest, EnterTwiceInTheQuitDialogStays) {
  MenuLayer* menu = showMenu();
  ASSERT_NE(menu, nullptr);
  host.pressBack();
  GOQuit* quit = childOf<GOQuit>(menu->getParent());
  ASSERT_NE(quit, nullptr);
  host.advanceTime(0.6f);
  press(KeyCode::Enter);
  EXPECT_EQ(quit->getMenuFocus().getFocused(), quit->getNoButton());
  press(KeyCode::Enter);
  host.advanceTime(kPressed);
  EXPECT_FALSE(roost::Director::current()->hasEnded());
  EXPECT_EQ(childOf<GOQuit>(menu->getParent()), nullptr) << "the dialog closed";
  press(KeyCode::Tab);
  EXPECT_EQ(menu->getMenuFocus().getFocused(), menu->getPlayButton())
      << "the menu takes the keys again";
}

}  // namespace
}  // namespace round_test
